/*
 * Builds small interface parts inside a running game and checks their geometry, texts and events.
 * The Parts fixture starts a journey and lays a sheet over it; its tests add parts there, change
 * the game's data or server state, and wait before they look. The pond header and pop-up tests
 * start journeys of their own, because they measure boxes where the real screens put them. PartsOf
 * and InkIn take a box or label apart, so that drawn letters can be measured and not just the
 * control round them.
 */
#include "platform/scene/Tween.h"
#include "platform/ui/Kit.h"
#include "platform/ui/TextView.h"
#include "support/Journey.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/screens/shop/PopupGetPearlsClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/BackgroundCausticsImageClass.h"
#include "tovan/ui/GaugeLabelledClass.h"
#include "tovan/ui/HeaderDragonPointsClass.h"
#include "tovan/ui/HeaderPremiumCurrencyClass.h"
#include "tovan/ui/HeaderWifiIconClass.h"
#include "tovan/ui/LabelPremiumCurrencyClass.h"
#include "tovan/ui/LevelGaugeClass.h"
#include "tovan/ui/RewardsPanelClass.h"
#include "tovan/ui/ShareBarClass.h"

#include <numbers>

namespace {

using namespace tovan;
using support::Journey;

TEST(CircularGauge, EndsOnTheSideOfItsTurnedSquare)
{
    // The square stands on its corner, and the gauge's radius of 100 reaches the middle of a side:
    // (70.7, -70.7) is 100 from the centre, while a corner is 141.4 away.
    constexpr double CORNER = 100 * std::numbers::sqrt2, SIDE = CORNER / 2;
    const struct {
        double value;
        std::size_t triangles;
        core::Point end, uv;
    } cases[] = {
        {0.125, 1, {SIDE, -SIDE}, {0.5, 0}}, {0.25, 1, {CORNER, 0}, {1, 0}},      {7, 4, {0, -CORNER}, {0, 0}},
        {0.5, 2, {0, CORNER}, {1, 1}},       {0.625, 3, {-SIDE, SIDE}, {0.5, 1}},
    };
    const auto gauge = scene::make<CircularGauge>(100, nullptr);
    // Each quarter of the value needs one triangle, and a part quarter needs one more: 0.625 is
    // two and a half quarters, so three triangles, ending halfway along the third side. The 7 is
    // held to a full turn. One gauge serves all the cases, so the step from 7 to 0.5 also shows
    // that triangles of a fuller fan are dropped.
    for (const auto& [value, triangles, end, uv] : cases) {
        gauge->FrameUpdate(value);
        EXPECT_TRUE(gauge->isVisible());
        EXPECT_EQ(gauge->indices().size(), 3 * triangles) << value;
        EXPECT_NEAR((gauge->positions().back() - end).length(), 0, 1e-9) << value;
        EXPECT_NEAR((gauge->textureCoordinates().back() - uv).length(), 0, 1e-9) << value;
    }
    // Not-a-number is false in every ordered comparison, so a plain "value <= 0" would let it
    // through and leave the gauge visible.
    for (const double nothing : {0.0, -1.0, std::nan("")}) {
        gauge->FrameUpdate(nothing);
        EXPECT_FALSE(gauge->isVisible()) << nothing;
    }
}

/// Parts on a blue sheet above the game.
struct Parts : testing::Test {
    Parts()
    {
        journey.start();
        sheet = scene::make<ui::LayoutGroup>();
        sheet->setSize(570, 760);
        sheet->setBackground(MakeBlueBackground());
        sheet->setLayout(ui::LinearLayout{.gap = 8, .along = ui::Align::Centre, .across = ui::Align::Centre});
        ui::Kit::current().popUps().add(sheet);
    }

    // Hands the arguments on to the part's constructor and returns the part under its own type, so
    // a test can go on calling it after the sheet has taken it in.
    template <class Part, class... Args>
    std::shared_ptr<Part> add(Args&&... args)
    {
        return sheet->addChild(scene::make<Part>(std::forward<Args>(args)...));
    }

    // Declared before the sheet, hence destroyed after it: the fixture lets go of the sheet while
    // the game still stands.
    Journey journey{{.account = Journey::ADULT_KOI}};
    std::shared_ptr<ui::LayoutGroup> sheet;
};

TEST_F(Parts, GaugesBoxesAndBadgesShowTheirNumbers)
{
    const auto level = add<LevelGaugeClass>(0.9, true);
    // The three amounts lie 252 apart, so this level runs from 442 to 946 and 694 is its middle.
    // The tolerance of 0.01 is about 5 points of that span of 504.
    for (const auto& [xp, fill] : {std::pair{442, 0.0}, {694, 0.5}, {946, 1.0}}) {
        level->Reset(*GeneticsClass::MakeFromSkin(journey.game().Host(), 0, 0, 0, xp));
        EXPECT_NEAR(level->Value(), fill, 0.01) << xp;
    }
    const auto percent = add<GaugeLabelledClass>(0.8, "PERCENT");
    percent->SetMaxValue(100);
    percent->SetValue(100);
    add<LevelGaugeClass>(0.4643, false)->SetValue(0.48);
    add<LabelPremiumCurrencyClass>(50)->UpdateValue(25);

    const Reward both{.pearls = 1000, .dragonPoints = 3}, pearlsOnly{.pearls = 12};
    const auto rewards = add<RewardsPanelClass>(&pearlsOnly);
    // A reward without dragon points gets no child for them, so the pearls stand alone.
    EXPECT_EQ(rewards->childCount(), 1);
    rewards->UpdateRewardIcons(&both);

    add<HeaderPremiumCurrencyClass>();
    add<HeaderDragonPointsClass>();
    // Set after the header boxes were made: they have to follow a change, not merely read the
    // amounts at the start.
    journey.game().GameData().SetPremiumCurrency(1234);
    journey.game().GameData().SetDragonPoints(77);
    journey.wait(0.1);
    journey.shot("parts");
    for (const char* text : {"1234", "77", "+3", "+1000", "100", "25"})
        EXPECT_TRUE(journey.shows(text)) << text;
    // This was the reward the panel was built with. UpdateRewardIcons must replace the old icons,
    // not add to them.
    EXPECT_FALSE(journey.shows("+12"));
}

/// The children of a header box: its icon, its count and, in the pearl box, the plus.
struct BoxParts {
    const scene::DisplayObject* icon = nullptr;
    const ui::Label* count = nullptr;
    const scene::DisplayObject* plus = nullptr;
};

// Tells the children apart by type and order: the first image is the icon and a later one the
// plus, so an icon added after the plus would swap the two. Parts that are not found stay null.
// The pointers are borrowed from the box and last only as long as it keeps those children.
BoxParts PartsOf(const HeaderBox& box)
{
    BoxParts parts;
    for (int index = 0; index < box.childCount(); ++index) {
        const scene::DisplayObject* child = box.childAt(index).get();
        if (const auto* label = dynamic_cast<const ui::Label*>(child))
            parts.count = label;
        else if (!dynamic_cast<const scene::Image*>(child))
            continue;
        else if (!parts.icon)
            parts.icon = child;
        else
            parts.plus = child;
    }
    return parts;
}

/// Where the letters of a label lie, in the units of that space.
core::Rect InkIn(const ui::Label& label, const scene::DisplayObject* space)
{
    // The cast to a reference throws if the label's first child is no TextView, so a label drawn
    // in another way cannot pass with an empty rectangle.
    const auto& letters = dynamic_cast<const ui::TextView&>(*label.childAt(0));
    core::Rect ink;
    // The first line replaces the empty rectangle, which lies at the origin and would otherwise
    // have a part in the union.
    for (const core::Rect& line : letters.textInk())
        ink = ink.width > 0 ? ink.united(line) : line;
    return letters.transformTo(space).boundsOf(ink);
}

TEST_F(Parts, AHeaderBoxFitsFourDigitsInItsCountClearOfItsPlusAndItsEdge)
{
    journey.game().GameData().SetPremiumCurrency(1234);
    journey.game().GameData().SetDragonPoints(1234);
    const auto pearls = add<HeaderPremiumCurrencyClass>();
    const auto dragonPoints = add<HeaderDragonPointsClass>();
    journey.wait(0.1);
    const struct {
        const HeaderBox& box;
        core::Size size;
    } cases[] = {{*pearls, {92, 38}}, {*dragonPoints, {72, 38}}};
    for (const auto& [box, size] : cases) {
        const BoxParts parts = PartsOf(box);
        // Icon and count are dereferenced below, so the test stops without them. The plus may be
        // missing, as in the dragon points.
        ASSERT_TRUE(parts.icon && parts.count) << box.name();
        EXPECT_EQ(box.bounds().size(), size) << box.name();
        const core::Rect count = parts.count->bounds();
        EXPECT_NEAR(count.x, parts.icon->bounds().right() + 2, 1e-9) << box.name();
        // A height of 28 at 5 from the top leaves 5 below in a box 38 high, so the count stands in
        // the middle.
        EXPECT_EQ(std::tuple(count.y, count.width, count.height), std::tuple(5.0, 45.0, 28.0)) << box.name();
        // Fewer digits would fit easily and prove nothing about the room for four.
        ASSERT_EQ(parts.count->text(), "1234");
        EXPECT_FALSE(parts.count->childAt(0)->isTextShortened()) << box.name();
        const core::Rect ink = InkIn(*parts.count, &box);
        // The count's box reaches under the plus, and in the dragon points past the box's rim; its letters do not.
        const double room = parts.plus ? parts.plus->bounds().x - 2 : box.width() - 4;
        EXPECT_GE(ink.x, parts.count->x()) << box.name();
        EXPECT_LE(ink.right(), room) << box.name();
    }
    // The plus ends at 64 + 24 = 88, which is 4 short of the box's right edge, and has 7 above and
    // below. The letters must therefore end by 62.
    EXPECT_EQ(PartsOf(*pearls).plus->bounds(), core::Rect(64, 7, 24, 24));
}

TEST(PondHeader, KeepsItsBoxesInPlaceApartAndOffTheEdgeOfANarrowCanvas)
{
    for (const int width : {428, 570}) {
        Journey journey({.account = Journey::ADULT_KOI, .width = width});
        journey.start();
        journey.wait(1);
        const ScreenPondHeaderClass& header = ScreenPondClass::Obj->Header();
        const auto preyHint = header.childNamed("preyHint");
        // The boxes go in from left to right, the prey hint, the dragon points, then the pearls,
        // because the loop below measures each gap from the box before.
        std::vector<const scene::DisplayObject*> boxes{preyHint.get()};
        for (int index = 0; index < header.childCount(); ++index)
            if (dynamic_cast<const HeaderDragonPointsClass*>(header.childAt(index).get()))
                boxes.push_back(header.childAt(index).get());
        boxes.push_back(&header.PearlBox());
        ASSERT_EQ(std::ranges::count(boxes, nullptr), 0);
        EXPECT_EQ(header.PearlBox().bounds(), core::Rect(width - 2 - 92, 6, 92, 38)) << width;
        // The hint is centred unless that would bring it too near the dragon points. At 570 the
        // centre gives 220.5 and the limit is 259, so it is centred; at 428 the centre gives 149.5
        // but the limit is 117, so it moves left.
        EXPECT_EQ(preyHint->bounds(),
                  core::Rect(std::min((width - 129) / 2.0, width - 2 - 92 - 8 - 72 - 8 - 129.0), 6, 129, 38))
            << width;
        // The ring's control is the square round the ring, without the corners of the fan that fills it.
        const LevelGaugeClass& ring = header.LevelGauge();
        // The ring's x is its middle, so half its width leads to its right edge.
        double right = ring.x() + ring.width() / 2;
        for (const scene::DisplayObject* box : boxes) {
            // The hint may touch the ring, but the other boxes keep 8 from their neighbour. At 428
            // the hint ends at 246 and the dragon points begin at 254, exactly that far.
            EXPECT_GE(box->boundsIn(&header).x - right, box == preyHint.get() ? 0 : 8)
                << box->name() << " at " << width;
            right = box->boundsIn(&header).right();
        }
        EXPECT_LE(right, width) << width;
    }
}

TEST(PearlBox, StandsInTheTopRightCornerOfTheBuyPearlsPopUpAtItsOwnSize)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    journey.wait(1);
    journey.press("pearlBox");
    journey.wait(1);
    ASSERT_TRUE(PopupGetPearlsClass::Obj());
    // Looked up inside the pop-up, because the pond's header has a pearl box too.
    const auto box = PopupGetPearlsClass::Obj()->childNamed("pearlBox");
    ASSERT_TRUE(box);
    // The x is 570 - 2 - 92 = 476, the place the pond's header gives its own pearl box at that
    // width.
    EXPECT_EQ(box->boundsIn(nullptr), core::Rect(476, 6, 92, 38));
}

TEST(PondHeader, ThePreyCountStandsLeftAlignedInItsPlaceBesideTheIcon)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    journey.play("until 5 0/");
    const ScreenPondHeaderClass& header = ScreenPondClass::Obj->Header();
    const auto& box = dynamic_cast<const ui::Control&>(*header.childNamed("preyHint"));
    const ui::Label* count = nullptr;
    // Hidden labels are passed over, since only the one on show has a place worth measuring.
    for (int index = 0; index < box.childCount(); ++index)
        if (const auto* label = dynamic_cast<const ui::Label*>(box.childAt(index).get()); label && label->isVisible())
            count = label;
    ASSERT_TRUE(count);
    ASSERT_THAT(count->text(), testing::StartsWith("0/"));
    EXPECT_EQ(count->styleName(), "tovan-mobile-big-white-left-label");
    // The count reaches the box's right edge, 38 + 91 = 129, so its bounds say nothing about the
    // rim. The ink below has to end by 125.
    EXPECT_EQ(count->bounds(), core::Rect(38, 5, 91, 28));
    const core::Rect ink = InkIn(*count, &box);
    EXPECT_LE(ink.x - count->x(), 3) << "at the left of its box";
    EXPECT_LE(ink.right(), box.width() - 4) << "inside the rim";
}

TEST_F(Parts, TheConnectionCountsAsBackOnlyOnceItHasHeld)
{
    ServerInterfaceClass& server = journey.game().ServerPhp();
    const auto icon = add<HeaderWifiIconClass>(server);
    std::string last;
    for (const std::string_view type : {HeaderWifiIconClass::OFFLINE, HeaderWifiIconClass::ONLINE})
        icon->listen(type, *icon, [&last, type] { last = type; });
    // Sets the server's state, lets that many seconds pass and returns the latest event, which may
    // come from an earlier call.
    const auto after = [&](bool offline, double seconds) {
        server.SetServerIsOffline(offline);
        journey.wait(seconds);
        return last;
    };

    EXPECT_EQ(after(true, 0.1), "offline");
    EXPECT_EQ(after(false, 2), "offline");
    EXPECT_EQ(after(true, 2), "offline");
    // The earlier 2 seconds online do not count, because the connection was lost in between; added
    // to these 2.9 they would long have been enough.
    EXPECT_EQ(after(false, 2.9), "offline");
    // Now 3.1 seconds have passed online. Reporting the same state a second time must not start
    // the wait again.
    EXPECT_EQ(after(false, 0.2), "online");
}

TEST_F(Parts, TheShareBarSharesWhatItsLoaderBrings)
{
    struct Loader final : ShareBarDataLoaderClass {
        void StartLoadingData() override
        {
            // The answer comes half a second late, so the bar has to cope with a loader that is
            // still at work.
            scene::delayCall(0.5, {*this, [this] { Complete({host::Bitmap(4, 4), "My dragon."}); }});
        }
    };
    int continued = 0;
    add<ShareBarClass>(570, 66, core::Callback<>(*sheet, [&] { ++continued; }),
                       [] { return std::make_shared<Loader>(); });

    // Two presses on Share may lead to one share only. The last wait outlasts the loader's half
    // second.
    journey.play("press Share\n press Share\n press Continue\n wait 1");
    EXPECT_EQ(continued, 1);
    const auto shares = journey.outbox("shares");
    ASSERT_EQ(shares.size(), 1u);
    // The loader gives only "My dragon."; the tag is put after it on the way to the outbox.
    EXPECT_EQ(shares[0]["text"].toText(), "My dragon. #VessaGame");
}

} // namespace
