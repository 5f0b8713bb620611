/*
 * Tests the shared bases for pop-ups, screens and list rows through small subclasses that add just
 * enough content to drive them. The fixture starts a journey and offers helpers that show a pop-up
 * or a filling screen and wait until it has settled. The tests then press, resize, scroll or go
 * back by script and compare counts, positions and lifetimes. Many of them act while something is
 * still pending, such as a closing pop-up, a held-back tap or the next list item.
 */
#include "platform/ui/Kit.h"
#include "platform/ui/List.h"
#include "support/Journey.h"
#include "tovan/koi/FishClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/ListItemRendererBaseClass.h"
#include "tovan/ui/PopupBaseClass.h"
#include "tovan/ui/ScreenBasePanelClass.h"

#include <fmt/format.h>

namespace {

using namespace tovan;
using support::Journey;

// The four buttons and the back key end in the same Answer(), so its count shows how many inputs
// got through, whatever their source.
class ChoicePopup final : public PopupBaseClass {
public:
    explicit ChoicePopup(bool closable = true)
    {
        _showCloseButton = closable;
        _showPearls = true;
    }

    // Not reset when the pop-up is shown again, so a second showing brings it to 2.
    int answers = 0;
    using PopupBaseClass::_buttonList;

private:
    void initialize() override
    {
        PopupBaseClass::initialize();
        _title->setText("A new egg!");
        _subtitle->setText("What shall become of it?");
        _subtitle->setVisible(true);
        // Raised by 72 before each use, so the buttons get 492, 564, 636 and 708.
        double y = 420;
        for (const char* label : {"Hatch", "Keep", "Release", "Later"})
            _buttonList.push_back(
                CreatePopupButton(label, {*this, &ChoicePopup::Answer}, width() / 2, y += 72, 320, 80));
    }
    void Answer()
    {
        ++answers;
        Hide(false);
    }
    // Without a close button the key is ignored, and the pop-up stays until something else hides
    // it.
    void OnKeyDown() override
    {
        if (_showCloseButton)
            Answer();
    }
};

class KoiRow final : public ListRow<int> {
public:
    KoiRow() { _playTouchEffect = true; }
    using ListItemRendererBaseClass::_fish;

private:
    // Runs again when the row gets another item, so the name follows the item and the script can
    // press "row2" wherever it is shown. Even items get a koi, odd ones a silhouette.
    void commitData() override
    {
        setHeight(104);
        setName(fmt::format("row{}", item()));
        item() % 2 ? CreateSilhoutteFish() : CreateFishFromColourAndPatternIndex(item());
    }
    void postLayout() override { SetupFishAndGlow(170, height() / 2); }
};

class FillingScreen final : public ScreenBasePanelClass {
public:
    FillingScreen()
    {
        _headerTitle = "Collection";
        _showPearls = _showDragonPoints = _enableBackgroundCaustics = true;
    }

    using ScreenBasePanelClass::StartAddNextListItemDelayedCall;
    std::shared_ptr<ui::List<KoiRow>> list;

private:
    void initializeHandler() override
    {
        ScreenBasePanelClass::initializeHandler();
        list = content().addChild(scene::make<ui::List<KoiRow>>());
        list->setAnchors(ui::Anchors::fill());
    }
    // Each item asks for the next, so filling has no end of its own and goes on until the pending
    // call is stopped.
    void AddNextListItem() override
    {
        list->items().add(_nextAddListItemIndex++);
        StartAddNextListItemDelayedCall();
    }
};

struct Bases : testing::Test {
    Bases() { journey.start(); }

    // The wait lets the opening finish, so callers get a pop-up that already takes presses.
    std::shared_ptr<ChoicePopup> showPopup(bool closable = true)
    {
        auto popup = scene::make<ChoicePopup>(closable);
        popup->Show();
        journey.wait(1.1);
        return popup;
    }
    // The maker hands out this same screen instead of a new one, so a test can still inspect its
    // list after leaving it.
    std::shared_ptr<FillingScreen> showScreen()
    {
        auto screen = scene::make<FillingScreen>();
        // NOLINTNEXTLINE(performance-no-automatic-move): the screen is shared with the caller, not handed over
        AppClass::Obj->RootInstance().addScreen("filling", {.make = [screen] { return screen; }});
        AppClass::Obj->RootInstance().showScreen("filling");
        journey.wait(0.5);
        return screen;
    }

    Journey journey{{.account = Journey::ADULT_KOI, .width = 428}};
};

TEST_F(Bases, APopupSlidesItsButtonsInAndFollowsAResizedWindow)
{
    const auto popup = showPopup();
    journey.shot("popup-428");
    for (const auto& button : popup->_buttonList) {
        // Half the 428 width, where each button was placed, so the slide has ended.
        EXPECT_EQ(button->x(), 214) << button->label();
        EXPECT_EQ(button->alpha(), 1) << button->label();
    }
    EXPECT_EQ(journey.outbox("analytics").back()["name"].toText(), "Tovan::ChoicePopup");

    journey.play("resize 570x760\n wait 0.1");
    journey.shot("popup-570");
    // The tap must hit the close button in the resized window; a stale position would leave the
    // pop-up open.
    journey.play("tap 30 27\n wait 1");
    EXPECT_TRUE(popup->isDisposed());
}

TEST_F(Bases, AClosingPopupAnswersOnlyOnce)
{
    // The second input comes while the pop-up is closing, at once or 0.35 seconds later. It must
    // neither count as an answer nor reach the screen beneath, which is why the screen's name is
    // compared too.
    for (const char* haste : {"press Keep\n wait 0.35\n press Release", "press Keep\n press Release",
                              "key back\n key back", "press Keep\n key back"}) {
        const auto popup = showPopup();
        const std::string screen = journey.screen();
        journey.play(haste);
        journey.wait(1);
        EXPECT_EQ(popup->answers, 1) << haste;
        EXPECT_EQ(journey.look()["popups"].size(), 0u) << haste;
        EXPECT_EQ(journey.screen(), screen) << haste;

        // Showing it again must lift the bar on further answers, or the count would stay at 1.
        popup->Show();
        journey.play("wait 1.1\n press Keep\n wait 1");
        EXPECT_EQ(popup->answers, 2) << haste;
    }
}

TEST_F(Bases, TheBackKeyClosesEveryPopupThatHasACloseButton)
{
    // Shown first, so it lies at the bottom and the back key reaches it only after the others have
    // gone.
    const auto stubborn = showPopup(false);
    const auto first = showPopup();
    const auto second = showPopup();
    GameClass::ShowAlertOk("On top", {}, lib::AlertType::ALERT_INFO);
    // One press takes only the topmost, the alert, and leaves the three pop-ups. Two more close
    // the closable ones.
    journey.play("key back\n wait 1");
    EXPECT_EQ(PopupBaseClass::PopupCount(), 3);

    journey.play("key back\n wait 1\n key back\n wait 1");
    EXPECT_EQ(journey.look()["popups"].size(), 1u);
    EXPECT_TRUE(stubborn->IsShown());
    EXPECT_TRUE(journey.game().Paused());
}

TEST_F(Bases, TheLastPopupToCloseResumesTheGameOnlyOverThePond)
{
    const auto pausedAfterClosing = [this](const std::shared_ptr<ChoicePopup>& popup) {
        popup->Hide();
        journey.wait(0.6);
        return journey.game().Paused();
    };
    // Stays open under the second pop-up, so closing that one must not resume the game. Closing
    // this one then does, as only the pond is left.
    const auto first = showPopup();
    EXPECT_TRUE(pausedAfterClosing(showPopup()));
    EXPECT_FALSE(pausedAfterClosing(first));

    showScreen();
    EXPECT_TRUE(pausedAfterClosing(showPopup()));
}

TEST_F(Bases, AScreenFillsAtOnePaceAndStopsWhenLeft)
{
    const auto screen = showScreen();
    for (const char* back : {"key back", "press backButton\n wait 0.35"}) {
        const std::size_t before = screen->list->items().size();
        // Asked twice on purpose. Eight to ten items in 1.05 seconds is about one every tenth of a
        // second; two calls running side by side would add about twice as many.
        screen->StartAddNextListItemDelayedCall();
        screen->StartAddNextListItemDelayedCall();
        journey.wait(1.05);
        EXPECT_THAT(screen->list->items().size() - before, testing::AllOf(testing::Ge(8u), testing::Le(10u)));

        journey.play(back);
        const std::size_t whenLeft = screen->list->items().size();
        // At that pace some five more items would arrive in this half second if leaving did not
        // stop the calls.
        journey.wait(0.5);
        EXPECT_EQ(screen->list->items().size(), whenLeft) << back;
    }
}

TEST_F(Bases, ARowTellsOfATapAfterItsHighlightAndKeepsOneKoi)
{
    const auto screen = showScreen();
    std::vector<int> tapped;
    screen->list->listenToRows(ui::TRIGGERED, {*screen, [&](KoiRow& row) { tapped.push_back(row.item()); }});
    screen->list->items().assign({0, 1, 2, 3, 4});
    journey.play("wait 0.1\n press row2");
    // The press alone tells nothing yet; the row reports it only once its highlight has run,
    // within the next quarter second.
    EXPECT_TRUE(tapped.empty());
    journey.wait(0.25);
    EXPECT_THAT(tapped, testing::ElementsAre(2));
    journey.shot("rows");

    // Held weakly, so the test itself does not keep the koi alive. Once the row takes item 6, its
    // former koi must be gone.
    const std::weak_ptr former = screen->list->rows().front()->_fish;
    screen->list->items().set(0, 6);
    journey.wait(0.1);
    EXPECT_TRUE(former.expired());
}

TEST_F(Bases, AHeldBackTapNeverGoesToAnotherItem)
{
    const auto screen = showScreen();
    std::vector<int> tapped;
    screen->list->listenToRows(ui::TRIGGERED, {*screen, [&](KoiRow& row) { tapped.push_back(row.item()); }});
    for (int item = 0; item < 40; ++item)
        screen->list->items().add(item);

    journey.play("wait 0.1\n press row1");
    // The tap is still held back when its item goes. It must be dropped, not passed to the item
    // that moves into its place.
    screen->list->items().removeAt(1);
    journey.wait(0.3);
    EXPECT_THAT(tapped, testing::IsEmpty());

    journey.press("row2");
    // Scrolling to the end gives the rows to other items while the tap is pending, yet it still
    // has to tell of item 2.
    screen->list->scrollTo(INFINITY);
    journey.wait(0.3);
    EXPECT_THAT(tapped, testing::ElementsAre(2));
    // This and the next line prove that the list really scrolled and the rows changed items,
    // without which the check above would be trivial.
    EXPECT_FALSE(journey.shows("row0"));
    EXPECT_GT(screen->list->rows().front()->item(), 2);
}

} // namespace
