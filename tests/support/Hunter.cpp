/*
 * Steers the koi through the running game by taps, as a player would. The public methods differ in
 * where they tap and when they are done; `repeat` does the rest, looking at the game, closing
 * whatever covers the pond, acting once and waiting before it looks again. `chase` chooses the
 * target while hunting, and `tapTowards` brings a target into the part of the canvas where a tap
 * is free of other controls. A goal that is not reached in time throws.
 */
#include "support/Hunter.h"

#include "platform/core/Text.h"
#include "platform/scene/Stage.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/shell/GameClass.h"

#include <fmt/format.h>

namespace support {

namespace {

using core::Point;
using core::Value;

constexpr double GLANCE_SECONDS = 0.3;
/// Keeps taps clear of the header, the notifications and the gem button.
constexpr double SIDE_MARGIN = 15, TOP_MARGIN = 60, BOTTOM_MARGIN = 110;
// At 0.3 seconds a glance, these are 18 seconds of patience and a detour of 3.6.
constexpr int PATIENT_GLANCES = 60, DETOUR_GLANCES = 12;
constexpr int PREY_KINDS = 13;
constexpr int STICKY = 4;
/// A sticky prey that stays this near for so many glances is clinging to the koi, where it cannot be caught.
constexpr double BODY_LENGTH = 140;
constexpr int CLINGING_GLANCES = 12;
/// This near to a hiding plant it lets go.
constexpr double BRUSHING_DISTANCE = 40;

Point onCanvas(const Value& thing)
{
    return {thing["x"].toNumber(), thing["y"].toNumber()};
}

Point inWorld(const Value& thing)
{
    return {thing["worldX"].toNumber(), thing["worldY"].toNumber()};
}

// The koi is known in both systems, so it serves as the anchor. With the koi at (200, 300) on the
// canvas and (50, 50) in the world, the place (80, 50) is at (230, 300).
Point toCanvas(const Value& pond, Point place)
{
    return onCanvas(pond["koi"]) + place - inWorld(pond["koi"]);
}

std::optional<Point> nearestHidingPlant(Point place)
{
    const auto& plants = tovan::DecoratorManagerClass::Obj->HidingPlants();
    if (plants.empty())
        return std::nullopt;
    return std::ranges::min(plants, {}, [&](const auto& plant) { return (plant->position() - place).length(); })
        ->position();
}

} // namespace

void Hunter::huntUntil(const Condition& done, double seconds)
{
    repeat(std::bind_front(&Hunter::chase, this), done, seconds, "hunting");
}

void Hunter::swimTo(Point place, double within, double seconds)
{
    // The place is converted anew at each glance, because its spot on the canvas depends on where
    // the koi is now.
    repeat([&](const Value& pond) { tapTowards(pond, toCanvas(pond, place)); },
           [&] { return (koiPlace() - place).length() < within; }, seconds, "swimming");
}

void Hunter::wooUntil(const Condition& done, double seconds)
{
    repeat([this](const Value& pond) { tapTowards(pond, onCanvas(pond["partner"])); }, done, seconds, "wooing");
}

void Hunter::shunPartnerUntil(const Condition& done, double seconds)
{
    const auto flee = [this](const Value& pond) {
        const Point koi = onCanvas(pond["koi"]);
        // Aims straight away from the partner, ten times as far as it is. With the koi at x 200
        // and the partner at 220 that is x 0, which `tapTowards` then pulls in.
        tapTowards(pond, koi + (koi - onCanvas(pond["partner"])) * 10);
    };
    repeat(flee, done, seconds, "shunning the partner");
}

void Hunter::craftPortal(double seconds)
{
    huntUntil([this] { return !needsPrey(); }, seconds);
    const auto isSheetOpen = [this] {
        return core::contains(_journey.look()["popups"].toText(), "PopupUnlockLevelClass");
    };
    // `repeat` asks whether it is done before it closes popups, so the sheet stays open once it
    // has appeared.
    repeat([this](const Value&) { _journey.attempt("press gemButton"); }, isSheetOpen, 60, "opening the gem sheet");
    _journey.wait(1.5);
    for (int row = 0; row < gems().length(); ++row)
        while (!gems().PortalCrafted() && !gems().IsRowCompleted(row))
            _journey.play(fmt::format("press craftRow{}\n wait 0.7", row));
    _journey.waitFor([&] { return !isSheetOpen(); }, 5, "the gem sheet to close");
}

void Hunter::deliverPortal(double seconds)
{
    // The koi and its level are noted first, so that a rise in level or an empty pond also counts
    // as having arrived.
    const auto koi = _journey.game().GameData().CurrentPondFish();
    const int level = koi->PortalLevel();
    const auto isOpen = [&] {
        return koi->Gems().PortalOpened() || koi->PortalLevel() > level ||
               !_journey.game().GameData().CurrentPondFish();
    };
    repeat([this](const Value& pond) { tapTowards(pond, onCanvas(pond["portal"])); }, isOpen, seconds,
           "going to the portal");
}

Point Hunter::koiPlace()
{
    return inWorld(_journey.look()["pond"]["koi"]);
}

void Hunter::repeat(const std::function<void(const Value&)>& act, const Condition& done, double seconds,
                    std::string_view what)
{
    // The time counts glances alone, not what the actions themselves take, so 60 seconds are about
    // 200 glances.
    for (double spent = 0; !done(); spent += GLANCE_SECONDS) {
        const Value look = _journey.look();
        if (spent > seconds)
            throw std::runtime_error(fmt::format("gave up {} with the gems at {}, on {} under {}", what,
                                                 gems().toString(), look["screen"].toText(), look["popups"].toText()));
        if (look["popups"].size() > 0 || look["screen"].toText() != "pond")
            closeInterruption(look);
        else if (look["pond"]["koi"].has("id"))
            act(look["pond"]);
        _journey.wait(GLANCE_SECONDS);
    }
}

void Hunter::closeInterruption(const Value& look)
{
    for (const Value& control : look["controls"].items())
        if (const std::string name = control["name"].toText(); name == "Ok" || name == "Add to Egg list")
            return _journey.press(name);
    _journey.play("key back\n wait 0.6");
}

void Hunter::chase(const Value& pond)
{
    const Point koi = inWorld(pond["koi"]);
    // A chase can settle into circling for ever, so a hungry spell ends in a swim elsewhere.
    const int xp = pond["koi"]["xp"].toInt();
    // Counts the glances since the koi's xp last changed.
    _hungryGlances = std::exchange(_lastXp, xp) == xp ? _hungryGlances + 1 : 0;
    // Glances 60 to 71 go in the direction of 2 radians and 120 to 131 in that of 4, so one detour
    // does not repeat the last.
    if (const int spell = _hungryGlances / PATIENT_GLANCES;
        spell > 0 && _hungryGlances % PATIENT_GLANCES < DETOUR_GLANCES)
        return tapTowards(pond, onCanvas(pond["koi"]) + Point{std::cos(2.0 * spell), std::sin(2.0 * spell)} * 300);

    const bool stickyNear = std::ranges::any_of(pond["prey"].items(), [&](const Value& prey) {
        return prey["id"].toInt() == STICKY && (inWorld(prey) - koi).length() < BODY_LENGTH;
    });
    _stickyGlances = stickyNear ? _stickyGlances + 1 : 0;
    // Heads for the plant until the koi brushes it, and then starts counting afresh. In a pond
    // without plants the hunt just goes on.
    if (const auto plant = nearestHidingPlant(koi); plant && _stickyGlances > CLINGING_GLANCES) {
        if ((*plant - koi).length() < BRUSHING_DISTANCE)
            _stickyGlances = 0;
        return tapTowards(pond, toCanvas(pond, *plant));
    }

    const bool choosy = needsPrey();
    const double radius = pond["radius"].toNumber();
    // With nothing in sight the middle of the pond is the best bet.
    Point target = toCanvas(pond, {});
    double nearest = std::numeric_limits<double>::max();
    for (const Value& prey : pond["prey"].items()) {
        const double distance = (inWorld(prey) - koi).length();
        // While the gems still lack prey, just the kinds they lack are chased; after that, any
        // will do. Prey beyond the pond's radius is passed over.
        const bool wanted = !choosy || gems().CountPreysRemaining(prey["id"].toInt()) > 0;
        if (wanted && distance < nearest && inWorld(prey).length() < radius) {
            nearest = distance;
            target = onCanvas(prey);
        }
    }
    tapTowards(pond, target);
}

void Hunter::tapTowards(const Value& pond, Point target)
{
    const core::Size canvas = scene::Stage::current().stageSize();
    const auto water =
        core::Rect::fromEdges(SIDE_MARGIN, TOP_MARGIN, canvas.width - SIDE_MARGIN, canvas.height - BOTTOM_MARGIN);
    const Point koi = onCanvas(pond["koi"]);
    // With the koi itself outside, the loop below would draw the target towards it and might not
    // end.
    if (!water.contains(koi))
        return;
    // Shortens the way by a tenth at a time, which keeps its direction: from a koi at x 200, a
    // target at 0 moves to 20.
    while (!water.contains(target))
        target = koi + (target - koi) * 0.9;
    _journey.tap(target.x, target.y);
}

// There must be a koi in the pond when this is called.
const tovan::GemProgressDataClass& Hunter::gems()
{
    return _journey.game().GameData().CurrentPondFish()->Gems();
}

bool Hunter::needsPrey()
{
    for (int kind = 1; kind <= PREY_KINDS; ++kind)
        if (gems().CountPreysRemaining(kind) > 0)
            return true;
    return false;
}

} // namespace support
