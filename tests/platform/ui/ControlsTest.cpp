/*
 * Drives single controls through simulated touches, keys and web answers, and checks the pixels,
 * sizes and events that come out. The fixture `UiTest` supplies the stage, the device, the kit and
 * the log; `show` puts a control on the stage, while `make` leaves it off. `log.take()` hands over
 * what was recorded since the last call, so each expectation covers just the steps between two
 * takes. The order of gestures within a test therefore matters.
 */
#include "platform/host/ImageFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageIndicator.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"
#include "platform/ui/UiTest.h"

using namespace ui;

namespace {

using Controls = UiTest;

TEST_F(Controls, TextIsSharpAtAnyPlaceAndScaleAndAfterALostContext)
{
    stage->setStageSize({570, 760});
    const auto label = show<Label>("", "Kōhaku");
    label->setPosition(10, 10);
    const host::Bitmap onPixels = device.capture();
    label->setPosition(10.3, 9.8);
    // The place 10.3, 9.8 must be rounded to the same whole pixels as 10, 10, or the glyphs would
    // be smeared and the captures differ.
    EXPECT_TRUE(device.capture() == onPixels);
    device.loseContext();
    EXPECT_TRUE(device.capture() == onPixels);

    // The new size is 1.5 times the stage's 570 by 760. A label that has lived through the change
    // must look exactly like one first made at this scale, so no glyphs of the old scale may be
    // stretched.
    resize(855, 1140);
    const host::Bitmap redone = device.capture();
    const auto fresh = show<Label>("", "Kōhaku");
    fresh->setPosition(label->position());
    label->dispose();
    EXPECT_TRUE(device.capture() == redone);
}

TEST_F(Controls, ALineFarWiderThanTheScreenIsDrawnWhereverItIsInView)
{
    // As in a field that has scrolled to the end of a long address.
    stage->setStageSize({570, 760});
    const host::Bitmap empty = device.capture();
    const auto label = show<Label>("", std::string(400, 'W') + "@pond");
    // Guards the premise: a narrower line would let the test pass without touching the case it is
    // for.
    ASSERT_GT(label->width(), 3 * 2048);
    for (const double shown : {0.0, 0.5, 1.0}) {
        // Slides the line left by a share of what sticks out: at 0 its start is in view, at 1 its
        // right end meets the stage's edge at 570.
        label->setPosition(-(label->width() - 570) * shown, 10);
        const host::Bitmap picture = device.capture();
        int inked = 0;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < 60; ++y)
                inked += picture.pixel(x, y) != empty.pixel(x, y);
        // The ink is counted as pixels that differ from the empty stage, so the background's
        // colour does not matter.
        EXPECT_GT(inked, 1000) << "with " << shown << " of the line scrolled past";
    }
}

TEST_F(Controls, TextShrinksAndThenIsCutToStayInItsRoom)
{
    const auto view = make<TextView>();
    const std::string text = "Collector's pattern";
    const core::Size natural = view->show({.text = text});

    // With four fifths of the room the text gets smaller but stays whole; at 40 it can shrink no
    // further and loses its end.
    const core::Size shrunk = view->show({.text = text, .width = natural.width * 0.8});
    EXPECT_LE(shrunk.width, natural.width * 0.8);
    EXPECT_FALSE(view->layout().isShortened());
    EXPECT_LE(view->show({.text = text, .width = 40}).width, 40.1);
    EXPECT_TRUE(view->layout().isShortened());
    // With an ellipsis the text is cut at once and not shrunk first, which shows in its unchanged
    // height.
    EXPECT_EQ(view->show({.text = text, .overflow = Overflow::Ellipsis, .width = 60}).height, natural.height);
    EXPECT_TRUE(view->layout().isShortened());
}

TEST_F(Controls, OnlyAWholeTapOnAnEnabledButtonTriggersIt)
{
    const auto panel = show<Control>();
    const auto button = panel->addChild(make<Button>("", "Craft"));
    button->setToggle(true);
    log.watch(*button, {TRIGGERED, CHANGE});

    tap(*button);
    EXPECT_THAT(log.take(), ElementsAre(TRIGGERED, CHANGE));
    EXPECT_TRUE(button->isSelected());

    // Four ways to miss: sliding off the button, a touch cancelled by the stage, the parent being
    // disabled between down and up, and a tap while it is disabled.
    drag(middleOf(*button), {400, 400});
    down(middleOf(*button));
    stage->cancelTouches();
    up(middleOf(*button));
    down(middleOf(*button));
    panel->setEnabled(false);
    up(middleOf(*button));
    tap(*button);
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_FALSE(button->takesTaps());

    panel->setEnabled(true);
    EXPECT_TRUE(button->takesTaps());
    // The listener disposes the button's own parent in the middle of the tap. The button must
    // notice this and not go on to toggle, so no CHANGE follows.
    button->listen(TRIGGERED, log, [&] { panel->dispose(); });
    tap(*button);
    EXPECT_THAT(log.take(), ElementsAre(TRIGGERED));
}

TEST_F(Controls, ASwitchAndAnIndicatorTellOnlyOfChanges)
{
    const auto toggle = show<ToggleSwitch>();
    toggle->setTexts("On", "Off");
    const auto pages = show<PageIndicator>(5);
    pages->setY(100);
    log.watch(*toggle, {CHANGE});
    log.watch(*pages, {CHANGE});

    // `showSelected` changes the switch silently, `setSelected` then repeats the value it already
    // has, and -3 is out of range; none of them may bring an event.
    toggle->showSelected(true);
    toggle->setSelected(true);
    pages->setSelectedIndex(-3);
    EXPECT_THAT(log.take(), IsEmpty());

    tap(*toggle);
    // The middle of five dots is index 2, and 22 to the right of it lies index 3: a tap goes to
    // the dot it hits and does not merely step on by one from the selected page.
    tap(middleOf(*pages) + core::Point{22, 0});
    EXPECT_THAT(log.take(), ElementsAre(CHANGE, CHANGE));
    EXPECT_EQ(toggle->shownText(), "Off");
    EXPECT_EQ(pages->selectedIndex(), 3);
}

TEST_F(Controls, ASwitchSetsItsWordBesideTheThumbAndClearOfTheTracksEnd)
{
    constexpr double MARGIN = 6;
    for (const bool on : {true, false}) {
        const auto toggle = make<ToggleSwitch>();
        toggle->setWidth(110);
        toggle->setLabelMargin(MARGIN);
        toggle->setTexts("Activated", "Deactivated at length");
        // Before it is on the stage, the thumb does not slide.
        toggle->showSelected(on);
        stage->addChild(toggle);
        stage->validate();
        // The children are told apart by type: the `TextView` is the word, and whatever else is
        // found is taken for the thumb. A further child that is not text would overwrite the thumb
        // here.
        std::optional<Rect> word, thumb;
        for (int index = 0; index < toggle->childCount(); ++index) {
            const auto& child = *toggle->childAt(index);
            (dynamic_cast<const TextView*>(&child) ? word : thumb) = child.boundsIn(nullptr);
        }
        const Rect track = toggle->boundsIn(nullptr);
        ASSERT_TRUE(word && thumb);
        // When on, the word lies between the track's left margin and the thumb; when off, between
        // the thumb and the right margin. The second text is long so that its limits are really
        // tested.
        EXPECT_GE(word->x, (on ? track.x + MARGIN : thumb->right()) - 0.01) << on;
        EXPECT_LE(word->right(), (on ? thumb->x : track.right() - MARGIN) + 0.01) << on;
        toggle->dispose();
    }
}

TEST_F(Controls, AnInputEditsWholeCharactersWithinItsLimits)
{
    const auto input = show<TextInput>();
    input->setWidth(200);
    input->setMaxChars(5);
    input->setRestriction("0-9 a-zō");
    // Typed before the tap gives the focus, so it must leave no trace.
    type("unheard");
    tap(*input);
    type("K<ō\ni 7-89");
    // The capital, the "<", the line break and the hyphen are refused, and refused characters do
    // not use up the limit. The 9 is dropped as the sixth character; "ō" counts as one although it
    // takes two bytes.
    EXPECT_EQ(input->text(), "ōi 78");

    // Backspace at the start does nothing. Right steps over the whole "ō", Delete takes the "i"
    // and Backspace the "ō", leaving " 78" with the cursor in front.
    key(host::Key::Home);
    key(host::Key::Backspace);
    key(host::Key::Right);
    key(host::Key::Delete);
    key(host::Key::Backspace);
    type("ab");
    EXPECT_EQ(input->text(), "ab 78");
}

TEST_F(Controls, AnInputLosesTheFocusOnceHoweverItGoes)
{
    const auto input = show<TextInput>();
    const auto other = make<TextInput>();
    log.watch(*input, {ENTER, FOCUS_OUT});
    // Hears the keys that the input leaves to others. While the input has the focus, Back must be
    // used up by it, so this entry may not show in the loop below.
    device.listen(host::Device::KEY_DOWN, log, [&] { log.entries.push_back("key passed on"); });

    const std::function<void()> ways[] = {[&] { key(host::Key::Back); },
                                          [&] {
                                              tap({300, 300});
                                          },
                                          [&] { other->setFocus(); }, [&] { kit.popUps().add(box(10, 10)); }};
    for (const auto& way : ways) {
        input->setFocus();
        key(host::Key::Enter);
        way();
        // Typed after the focus has gone, to prove that the input no longer listens even if
        // another field does.
        type("x");
        EXPECT_THAT(log.take(), ElementsAre(ENTER, FOCUS_OUT));
        EXPECT_EQ(input->text(), "");
    }

    input->setFocus();
    // Disposing the input inside its own ENTER listener must not bring a FOCUS_OUT, and the next
    // Back key finds no field and is passed on.
    input->listen(ENTER, log, [&] { input->dispose(); });
    key(host::Key::Enter);
    key(host::Key::Back);
    EXPECT_THAT(log.take(), ElementsAre(ENTER, "key passed on"));
}

TEST_F(Controls, AnImageLoaderShowsOnlyItsLatestGoodPicture)
{
    device.http().setInterceptor([](const host::HttpRequest& request) {
        const bool good = request.url.ends_with("good");
        return host::HttpResponse{.status = 200, .body = good ? host::encodePng({40, 20, {0xFF0000}}) : "junk"};
    });
    const auto loader = show<ImageLoader>("http://pictures.test/good");
    loader->setWidth(100);
    run(0.2);
    // The height follows from the picture's shape: 40 by 20 at a width of 100 gives 50.
    EXPECT_EQ(loader->height(), 50);
    EXPECT_TRUE(support::hasColour(device.capture(), 90, 45, 0xFF0000));

    // The first request is overtaken before it is answered. Its good picture must not appear late,
    // and the damaged one must clear the loader, down to no height at all.
    loader->setSource("http://pictures.test/also-good");
    loader->setSource("http://pictures.test/damaged");
    run(0.2);
    EXPECT_FALSE(loader->isLoaded());
    EXPECT_EQ(loader->height(), 0);
}

} // namespace
