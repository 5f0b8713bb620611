/*
 * Shows two parent koi above the looks that combine their traits, with a tick over each look the
 * player has collected. Reading the parents may wipe the game state, in which case no diagram is
 * made. The looks are worked out once, on construction. The still parts are created first; a chain
 * of delayed calls then adds one fish at a time, parents before offspring, and shrinks each child
 * to fit its slot.
 */
#include "tovan/screens/eggs/PossibleOffspringsDiagramClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "platform/scene/Tween.h"
#include "tovan/koi/FishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

#include <algorithm>
#include <cmath>

namespace tovan {

namespace {

using lib::ControlsHelper;
using Diagram = PossibleOffspringsDiagramClass;

constexpr double PARENT_FISH_POSITION_Y = 56.5;
constexpr double TICK_IMAGE_SCALE = 0.7;
constexpr double TICK_Y = 130;
constexpr double OFFSPRING_Y = 156;
constexpr double OFFSPRING_PITCH = 48.15;
constexpr double OFFSPRING_SCALE = 0.8;
/// Clear room that a child keeps beside its neighbours and above the legend.
constexpr double OFFSPRING_GAP = 3;
/// Of its room, that a child takes at rest, so that its tail may swing and bend within the rest.
constexpr double SWIMMING_ROOM = 0.94;
constexpr double LEGEND_TOP = 233;
constexpr double DIVIDER_WIDTH = 363.8;
constexpr std::array DIVIDER_Y{115.26, LEGEND_TOP, PossibleOffspringsDiagramClass::HEIGHT};
constexpr std::array PARENT_GLOW_ACROSS{0.35, 0.65};
constexpr double PARENT_GLOW_WIDTH = 140, PARENT_GLOW_HEIGHT = 70;
/// "Parents" and "Possible Offspring".
constexpr std::array CAPTION_TOP{6.78, 90.4};

// Seconds.
constexpr double FIRST_FISH_DELAY = 0.5;
constexpr double NEXT_FISH_DELAY = 0.1;
constexpr double FADE_IN = 0.2;

/// At level 1, whatever its real one.
std::shared_ptr<GeneticsClass> YoungParent(std::string_view text)
{
    auto record = GeneticsClass::MakeFromString(GameClass::Obj->Host(), text);
    record->SetSVR_xp("0");
    return record;
}

std::vector<int> Choices(int first, int second)
{
    // A trait that both parents share gives a single choice, which keeps duplicates out of the
    // offspring.
    return first == second ? std::vector{first} : std::vector{first, second};
}

std::shared_ptr<scene::Image> MakeTick()
{
    auto tick = art::koiCollectionTickTexture.Image();
    tick->setScale(TICK_IMAGE_SCALE);
    return tick;
}

} // namespace

std::vector<KoiLook> Diagram::CreateOffspringPermutations(const KoiLook& parent1, const KoiLook& parent2)
{
    std::vector<KoiLook> looks;
    // Gives 1 to 8 looks, with the pattern changing fastest. Parents with base 5, spots 7 and 8
    // and patterns 1 and 2 give, as pattern-base-spot, 1-5-7, 2-5-7, 1-5-8 and 2-5-8.
    for (const int base : Choices(parent1.base, parent2.base))
        for (const int spot : Choices(parent1.spot, parent2.spot))
            for (const int pattern : Choices(parent1.pattern, parent2.pattern))
                looks.push_back({pattern, base, spot});
    return looks;
}

std::shared_ptr<Diagram> Diagram::Make(std::string_view parent1, std::string_view parent2)
{
    const WipeWatch intact = GameClass::Obj->GameData().WatchWipes();
    Parents parents;
    const std::array texts{parent1, parent2};
    // The watch is tested after each parent, so if reading the first wipes the state, the second
    // is not read.
    for (std::size_t index = 0; index < texts.size(); ++index)
        if (parents._koi.at(index) = YoungParent(texts.at(index)); !intact)
            return nullptr;
    return scene::make<Diagram>(std::move(parents));
}

// `_offspring` is computed from `_parents`, not from the moved argument, so `_parents` must be
// declared before it in the class.
Diagram::PossibleOffspringsDiagramClass(Parents parents)
    : _parents(std::move(parents._koi)),
      _offspring(CreateOffspringPermutations(_parents[0]->Look().Safe(), _parents[1]->Look().Safe()))
{
}

void Diagram::initialize()
{
    setSize(WIDTH, HEIGHT);
    // The owner places the diagram by its middle.
    setPivot(WIDTH / 2, HEIGHT / 2);
    setTouchable(false);
    CreateComponents();
    CreateLegend();
    scene::delayCall(FIRST_FISH_DELAY, {*this, &Diagram::CreateNextFish});
}

void Diagram::CreateComponents()
{
    // Created first, so the glows lie beneath the captions and the fish that follow.
    for (auto& glow : _parentGlows)
        glow = ControlsHelper::CreateImage(AssetManagerClass::Obj->getTexture("glow"), this);
    for (auto& divider : _dividers)
        divider = addChild(art::slotDividerTexture.Image());
    // In the order of CAPTION_TOP, which `LayoutComponents` reads by the same index.
    _captions = {
        ControlsHelper::CreateLabel(lib::Loc::T("Parents", "IDS_POSSIBLE_OFFSPRING_PARENTS"),
                                    styles::BODY_WHITE_CENTER_LABEL, this),
        ControlsHelper::CreateLabel(lib::Loc::T("Possible Offspring", "IDS_POSSIBLE_OFFSPRING"),
                                    styles::BODY_WHITE_CENTER_LABEL, this),
    };
}

void Diagram::CreateLegend()
{
    _legend = ControlsHelper::CreateLayoutGroup(
        ui::LinearLayout{.direction = ui::Direction::Horizontal, .gap = 6, .across = ui::Align::Centre}, this);
    _legend->addChild(MakeTick());
    ControlsHelper::CreateLabel(
        lib::Loc::T("means Koi is in your collection", "IDS_POSSIBLE_OFFSPRING_KOI_IN_COLLECTION") + "  ",
        styles::BODY_DKBLUE_LEFT_LABEL, _legend)
        ->setMaxWidth(DIVIDER_WIDTH - 30);
}

void Diagram::layoutChildren()
{
    // The anchors have to be set before the base class lays the children out by them.
    LayoutComponents();
    LayoutGroup::layoutChildren();
}

void Diagram::LayoutComponents()
{
    for (std::size_t index = 0; index < _parentGlows.size(); ++index)
        ControlsHelper::PositionDisplayObject(*_parentGlows.at(index),
                                              {PARENT_GLOW_ACROSS.at(index) * WIDTH, PARENT_FISH_POSITION_Y, true,
                                               PARENT_GLOW_WIDTH, PARENT_GLOW_HEIGHT});
    for (std::size_t index = 0; index < _dividers.size(); ++index)
        ControlsHelper::PositionDisplayObject(*_dividers.at(index),
                                              {WIDTH / 2, DIVIDER_Y.at(index), true, DIVIDER_WIDTH});
    for (std::size_t index = 0; index < _captions.size(); ++index)
        _captions.at(index)->setAnchors({.left = 0, .right = 0, .top = CAPTION_TOP.at(index)});
    // An offset from the diagram's centre. The legend's strip runs from LEGEND_TOP to HEIGHT, and
    // its middle lies LEGEND_TOP / 2, or 116.5, below HEIGHT / 2.
    _legend->setAnchors({.horizontalCentre = 0, .verticalCentre = LEGEND_TOP / 2});
}

void Diagram::CreateNextFish()
{
    // `_created` counts parents and offspring in one sequence: 0 and 1 are the parents, and 2 is
    // offspring 0.
    const int parents = static_cast<int>(_parents.size());
    if (_created < parents)
        CreateAndPositionParentFish(_created);
    else
        CreateOffspringFishAndTick(_created - parents);
    // With 4 offspring the chain ends after 6 fish, the last due about 1 second after the start:
    // 0.5 and then five times 0.1.
    if (++_created < parents + std::ssize(_offspring))
        scene::delayCall(NEXT_FISH_DELAY, {*this, &Diagram::CreateNextFish});
}

void Diagram::CreateAndPositionParentFish(int index)
{
    // The heads lie nearer the middle than the centres of the glows, and half a turn points the
    // first koi the opposite way from the second.
    const bool first = index == 0;
    FadeInFish(_parents[index], {(first ? 0.42 : 0.58) * WIDTH, PARENT_FISH_POSITION_Y}, first ? lib::Common::PI : 0,
               1);
}

void Diagram::CreateOffspringFishAndTick(int index)
{
    const KoiLook& look = _offspring[index];
    const auto record = GeneticsClass::MakeFromSkin(GameClass::Obj->Host(), look.pattern, look.base, look.spot);
    // Centres the row whatever its length: 4 offspring stand at -1.5, -0.5, 0.5 and 1.5 pitches
    // from the middle, and a single one at 0.
    const double x = WIDTH / 2 + OFFSPRING_PITCH * (index - static_cast<double>(_offspring.size() - 1) / 2);
    FitOffspring(*FadeInFish(record, {x, OFFSPRING_Y}, lib::Common::HALF_PI, OFFSPRING_SCALE));
    if (GameClass::Obj->GameData().HaveFishInCollection(*record))
        ui::centreAt(*addChild(MakeTick()), {x, TICK_Y});
}

void Diagram::FitOffspring(FishClass& koi)
{
    // At the scale of the layout the children's fins reach into their neighbours' slots and their tails over the
    // legend's divider, so each is drawn smaller until it fits its slot. It shrinks towards its head, which stays put.
    const core::Rect body = koi.boundsIn(this);
    // Measured in the diagram's coordinates, with rotation and scale already applied. A child may
    // be 45.15 wide and reach 74 below its head.
    const double across = (OFFSPRING_PITCH - OFFSPRING_GAP) / body.width;
    const double down = (LEGEND_TOP - OFFSPRING_GAP - OFFSPRING_Y) / (body.bottom() - OFFSPRING_Y);
    // A body 60 wide that reaches 90 down gives 0.7525 and about 0.822; the smaller, times 0.94,
    // is about 0.707, which takes the scale from 0.8 to about 0.57. The third bound caps the
    // result at 1, so a small koi is not enlarged.
    const double fit = std::min({across, down, 1 / SWIMMING_ROOM}) * SWIMMING_ROOM;
    // A body that ends above its head makes `down` negative, and applying that would flip the koi.
    // Its scale is then left as it is.
    if (std::isfinite(fit) && fit > 0)
        koi.setScale(koi.scaleX() * fit);
}

std::shared_ptr<FishClass> Diagram::FadeInFish(std::shared_ptr<GeneticsClass> record, core::Point head, double rotation,
                                               double scale)
{
    const auto koi = addChild(scene::make<FishClass>());
    koi->InitialiseFromGenetics(std::move(record));
    koi->setPosition(head);
    koi->setRotation(rotation);
    koi->setScale(scale);
    koi->SwimInPlace();
    // Returned while still transparent, so that an offspring is resized before it can be seen.
    koi->setAlpha(0);
    scene::tween(*koi, FADE_IN).alpha(1);
    return koi;
}

} // namespace tovan
