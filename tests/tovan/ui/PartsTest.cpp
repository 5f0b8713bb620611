#include "platform/host/TextLayout.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Kit.h"
#include "platform/ui/TextView.h"
#include "support/Journey.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/pond/ScreenPondClass.h"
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
    for (const auto& [value, triangles, end, uv] : cases) {
        gauge->FrameUpdate(value);
        EXPECT_TRUE(gauge->isVisible());
        EXPECT_EQ(gauge->indices().size(), 3 * triangles) << value;
        EXPECT_NEAR((gauge->positions().back() - end).length(), 0, 1e-9) << value;
        EXPECT_NEAR((gauge->textureCoordinates().back() - uv).length(), 0, 1e-9) << value;
    }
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

    template <class Part, class... Args>
    std::shared_ptr<Part> add(Args&&... args)
    {
        return sheet->addChild(scene::make<Part>(std::forward<Args>(args)...));
    }

    Journey journey{{.account = Journey::ADULT_KOI}};
    std::shared_ptr<ui::LayoutGroup> sheet;
};

TEST_F(Parts, GaugesBoxesAndBadgesShowTheirNumbers)
{
    const auto level = add<LevelGaugeClass>(0.9, true);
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
    EXPECT_EQ(rewards->childCount(), 1);
    rewards->UpdateRewardIcons(&both);

    add<HeaderPremiumCurrencyClass>();
    add<HeaderDragonPointsClass>();
    journey.game().GameData().SetPremiumCurrency(1234);
    journey.game().GameData().SetDragonPoints(77);
    journey.wait(0.1);
    journey.shot("parts");
    for (const char* text : {"1234", "77", "+3", "+1000", "100", "25"})
        EXPECT_TRUE(journey.shows(text)) << text;
    EXPECT_FALSE(journey.shows("+12"));
}

TEST_F(Parts, APearlBoxShowsFourDigitsAtTheirSizeClearOfItsPlus)
{
    journey.game().GameData().SetPremiumCurrency(1234);
    const auto box = add<HeaderPremiumCurrencyClass>();
    journey.wait(0.1);
    const ui::Label* count = nullptr;
    const scene::DisplayObject* plus = nullptr;
    for (int index = 0; index < box->childCount(); ++index) {
        const scene::DisplayObject* child = box->childAt(index).get();
        if (const auto* label = dynamic_cast<const ui::Label*>(child))
            count = label;
        else if (dynamic_cast<const scene::Image*>(child) && child != &box->Pearl())
            plus = child;
    }
    ASSERT_TRUE(count && plus);
    ASSERT_EQ(count->text(), "1234");
    const auto& letters = dynamic_cast<const ui::TextView&>(*count->childAt(0));
    const core::Rect drawn = letters.boundsIn(box.get());
    EXPECT_GE(drawn.width, 0.95 * host::TextLayout("1234", count->format()).size().width) << "shrunk";
    EXPECT_LE(drawn.right() + 2, plus->boundsIn(box.get()).x);
}

TEST(PondHeader, KeepsItsBoxesApartAndOffTheEdgeOfANarrowCanvas)
{
    for (const int width : {428, 570}) {
        Journey journey({.account = Journey::ADULT_KOI, .width = width});
        journey.start();
        journey.wait(1);
        const ScreenPondHeaderClass& header = ScreenPondClass::Obj->Header();
        std::vector<const scene::DisplayObject*> boxes{header.childNamed("preyHint").get()};
        for (int index = 0; index < header.childCount(); ++index)
            if (dynamic_cast<const HeaderDragonPointsClass*>(header.childAt(index).get()))
                boxes.push_back(header.childAt(index).get());
        boxes.push_back(&header.PearlBox());
        ASSERT_EQ(std::ranges::count(boxes, nullptr), 0);
        // The ring's control is the square round the ring, without the corners of the fan that fills it.
        const LevelGaugeClass& ring = header.LevelGauge();
        double right = ring.x() + ring.width() / 2;
        for (const scene::DisplayObject* box : boxes) {
            EXPECT_GE(box->boundsIn(&header).x - right, 8) << box->name() << " at " << width;
            right = box->boundsIn(&header).right();
        }
        EXPECT_LE(right, width - 8) << width;
    }
}

TEST_F(Parts, TheConnectionCountsAsBackOnlyOnceItHasHeld)
{
    ServerInterfaceClass& server = journey.game().ServerPhp();
    const auto icon = add<HeaderWifiIconClass>(server);
    std::string last;
    for (const std::string_view type : {HeaderWifiIconClass::OFFLINE, HeaderWifiIconClass::ONLINE})
        icon->listen(type, *icon, [&last, type] { last = type; });
    const auto after = [&](bool offline, double seconds) {
        server.SetServerIsOffline(offline);
        journey.wait(seconds);
        return last;
    };

    EXPECT_EQ(after(true, 0.1), "offline");
    EXPECT_EQ(after(false, 2), "offline");
    EXPECT_EQ(after(true, 2), "offline");
    EXPECT_EQ(after(false, 2.9), "offline");
    EXPECT_EQ(after(false, 0.2), "online");
}

TEST_F(Parts, TheShareBarSharesWhatItsLoaderBrings)
{
    struct Loader final : ShareBarDataLoaderClass {
        void StartLoadingData() override
        {
            scene::delayCall(0.5, {*this, [this] { Complete({host::Bitmap(4, 4), "My dragon."}); }});
        }
    };
    int continued = 0;
    add<ShareBarClass>(570, 66, core::Callback<>(*sheet, [&] { ++continued; }),
                       [] { return std::make_shared<Loader>(); });

    journey.play("press Share\n press Share\n press Continue\n wait 1");
    EXPECT_EQ(continued, 1);
    const auto shares = journey.outbox("shares");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["text"].toText(), "My dragon. #VessaGame");
}

} // namespace
