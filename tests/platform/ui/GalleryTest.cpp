/*
 * Builds whole pages of controls on a panel screen, captures them and checks what a picture alone
 * would not show: that the page fits, that it is redrawn alike after a lost context, and that
 * resting frames allocate nothing. The fixture sets up the screen, `add` and `addLine` fill its
 * content, and `shoot` settles the page and runs the checks. The tests pass without the folder
 * being set, since saving pictures is an extra. Pages build on each other: the callout and the
 * alert appear over the controls shot before them.
 */
#include "platform/allocations/AllocationCounter.h"
#include "platform/host/ImageFile.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/ItemButton.h"
#include "platform/ui/List.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/PanelScreen.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"
#include "platform/ui/UiTest.h"

// Every control on a page, to be looked at: with VESSA_GALLERY set to a folder, the pages are written there.

using namespace ui;

namespace {

struct OfferRow final : Row<int, ItemButton> {
    void commitData() override
    {
        setLabel(fmt::format("{} pearls", item()));
        setIcons({.up = disc(24, 0xF6F1E7)});
        // The division drops the remainder, so 250 pearls cost $25.99 and 10 pearls $1.99.
        setAccessoryText(fmt::format("${}.99", item() / 10));
    }
};

struct Gallery : UiTest {
    Gallery()
    {
        // The window is 1.5 times the stage's 428 by 760, so the pages are drawn at a scale that
        // is not whole.
        resize(642, 1140);
        stage->setStageSize({428, 760});
        screen->setSize(428, 760);
        screen->header().setTitle("Gallery");
        screen->header().leftItems().addChild(make<Button>("", "Back"));
        screen->content().setPadding(Insets::all(12));
        screen->content().setLayout(LinearLayout{.gap = 10, .across = Align::Stretch});
    }

    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        return screen->content().addChild(make<T>(std::forward<Args>(args)...));
    }

    // Puts controls side by side within the page, whose own layout stacks its children downwards.
    std::shared_ptr<LayoutGroup> addLine()
    {
        auto line = add<LayoutGroup>();
        line->setLayout(LinearLayout{.direction = Direction::Horizontal, .gap = 10, .across = Align::Centre});
        return line;
    }

    // The order matters: the run lets animations settle before the first capture, and the context
    // is lost only after it, so that the two pictures are comparable. The allocation check comes
    // last, once the second capture has drawn again what was lost.
    void shoot(const std::string& name)
    {
        run(0.6);
        const host::Bitmap picture = device.capture();
        if (const char* folder = std::getenv("VESSA_GALLERY"))
            host::savePng(picture, core::Path(folder) / (name + ".png"));
        // A control that ends below the content's height would be cut off or need scrolling, and
        // the picture would not show it whole.
        for (const View& child : screen->content().children())
            EXPECT_LE(child->bounds().bottom(), screen->content().height());
        device.loseContext();
        EXPECT_TRUE(device.capture() == picture) << "a lost context changes " << name;
        expectIdleFramesAllocateNothing();
    }

    // Counts from the making of the counter over three frames of stepping and drawing. Anything a
    // control allocates per frame while nothing happens fails here, even a short-lived string.
    void expectIdleFramesAllocateNothing()
    {
        const allocations::AllocationCounter allocations;
        for (int frame = 0; frame < 3; ++frame) {
            step();
            device.drawFrame();
        }
        EXPECT_EQ(allocations.count(), 0u);
    }

    void addButtons();
    void addValues();

    // Made before the constructor's body runs, which relies on it, and after the `UiTest` base
    // that `show` needs.
    std::shared_ptr<PanelScreen> screen = show<PanelScreen>();
};

void Gallery::addButtons()
{
    const auto states = addLine();
    states->addChild(make<Button>("", "Plain"));
    states->addChild(make<Button>("", "Selected"))->setSelected(true);
    states->addChild(make<Button>("", "Disabled"))->setEnabled(false);
    // Forced narrower than its text, to show how a label copes inside a button.
    states->addChild(make<Button>("", "Too long a label"))->setWidth(90);
    const auto icons = addLine();
    for (const IconPosition position : {IconPosition::Left, IconPosition::Right, IconPosition::Top}) {
        const auto button = icons->addChild(make<Button>("", "Icon"));
        button->setIcons({.up = disc(22, 0xE9C46A)});
        button->setIconPosition(position);
    }
    // A button with an icon and no text; the loader after it fits a round picture of 60 into a box
    // that is not square.
    icons->addChild(make<Button>())->setIcons({.up = disc(22, 0xE2553B)});
    icons->addChild(make<ImageLoader>(discTexture(60, 0xF2B8C6)))->setSize(50, 40);
}

void Gallery::addValues()
{
    const auto line = addLine();
    for (const bool selected : {true, false}) {
        const auto toggle = line->addChild(make<ToggleSwitch>());
        toggle->setTexts("On", "Off");
        toggle->showSelected(selected);
    }
    line->addChild(make<ProgressBar>())->setValue(0.6);
    add<PageIndicator>(16)->setSelectedIndex(3);
    add<TextInput>()->setPrompt("new name");
    const auto input = add<TextInput>();
    // Set to several lines with a fixed height, so the long message has to stay within the field
    // and not push the page down.
    input->setMultiline(true);
    input->setHeight(64);
    input->setText(
        "A message to the keepers of the pond, which is too long for the two lines of its field to show whole");
    input->setFocus();
}

TEST_F(Gallery, Controls)
{
    screen->header().rightItems().addChild(make<Button>("", "Forum"));
    screen->header().rightItems().addChild(make<Button>("", "Support"));
    screen->setFooter(make<ButtonGroup>("", std::vector<ButtonItem>{{"Privacy"}, {"Terms of service"}}));
    addButtons();
    addValues();
    const auto list = add<List<OfferRow>>();
    list->setLayout({.gap = 4, .across = Align::Stretch});
    list->setHeight(200);
    list->items().assign({10, 20, 50, 100, 250, 500, 1000});
    // The list needs a step to lay out its new items before it can be scrolled; the scroll of 20
    // then leaves the top row partly cut off.
    step();
    list->scrollTo(20);
    shoot("controls");

    // The callout points at the fourth row now in use, which must exist by then. Its text ends in
    // a line break and blanks, an ending that the layout tests hold to add no height.
    const auto callout =
        Callout::show(make<Label>("", "Higher agility means your koi can make sharper turns. \n "), *list->rows()[3]);
    shoot("callout");
    // Closed first, so that the alert is shot without the callout.
    callout->close();
    kit.popUps().add(make<Alert>(AlertContent{.message = "Would you like to buy an additional slot in your Koi List?",
                                              .title = "Buy Slot",
                                              .buttons = {{"Yes"}, {"No"}},
                                              .icon = disc(40, 0xE9C46A)}));
    shoot("alert");
}

TEST_F(Gallery, Scripts)
{
    for (const char* text : {"Catch prey, craft them into gems, activate the symbol and let your Kōhaku grow.",
                             "捕捉猎物，将它们制成宝石，激活符号并扩大池塘，让你的锦鲤升华成龙。",
                             "獲物を捕まえて宝石を作り、シンボルを起動して池を広げましょう。",
                             "먹이를 잡아 보석으로 만들고 상징을 활성화하여 연못을 확장하세요.",
                             "จับเหยื่อแล้วนำมาสร้างเป็นอัญมณี เปิดใช้งานสัญลักษณ์และขยายบ่อปลาของคุณให้ใหญ่ขึ้น"}) {
        const auto label = add<Label>("", text);
        // Taken before wrapping is switched on, as the measure for one line.
        const double oneLine = label->height();
        label->setWrap(true);
        step();
        // Several of these scripts put no spaces between words, so breaking at spaces alone would
        // leave a single line. The factor 1.9 asks for two lines with a little slack.
        EXPECT_GT(label->height(), 1.9 * oneLine) << text;
    }
    const std::string tooLong = "A name that is a little too long for the room that it has";
    // The same text twice, first with the usual overflow and then with an ellipsis, to compare the
    // two by eye.
    add<Label>("", tooLong);
    add<Label>("", tooLong)->setOverflow(Overflow::Ellipsis);
    const auto news = add<ScrollText>();
    news->setHeight(200);
    news->label().setHtml(true);
    // The markup is deliberately awkward: an entity, a relative font size, an image from elsewhere
    // and a tag left open must neither throw nor spoil the checks in `shoot`.
    news->label().setText("<h2>News</h2><p align='center'><b>Bold</b>, <i>slanted</i> &amp; <font color='#E9C46A' "
                          "size='+6'>golden</font></p><img src='http://elsewhere.test/x'><p>An unclosed <u>tag");
    shoot("scripts");
}

} // namespace
