/*
 * Walks the stage's display tree once, back to front, and records what shows. An object with text,
 * a name or a readiness for taps becomes a sight, and the letters drawn for a text become ink tied
 * to the index of the sight that owns them. The queries read these records, though reach() also
 * hit-tests the live stage. Sights and inks hold plain pointers to display objects, so the tree
 * must stay as it was while a survey is in use.
 */
#include "driver/Survey.h"

#include "platform/core/ClassName.h"
#include "platform/core/Text.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Navigator.h"

#include <ranges>

namespace driver {

namespace {

using Map = core::Value::Map;

// Compared with the product of the alphas down the tree: 0.1 inside 0.05 gives 0.005 and is left
// out, though neither is that faint alone.
constexpr double FAINTEST_ALPHA = 0.01;
/// Units beyond the canvas that no container clips.
constexpr double UNCUT = 1e6;
/// As parts of a control's area: its middle and, for when something covers that, places around it.
constexpr core::Point PROBES[] = {{0.5, 0.5}, {0.15, 0.5}, {0.85, 0.5}, {0.5, 0.15}, {0.5, 0.85}};

/// Outside the kit, a name and a touch listener mark a control.
bool takesTaps(const scene::DisplayObject& object)
{
    // A kit control's own answer is final: a named one that refuses taps is not put to the rule
    // below.
    if (const auto* control = dynamic_cast<const ui::Control*>(&object))
        return control->takesTaps();
    return object.parent() && !object.name().empty() && object.hasListener(scene::DisplayObject::TOUCH);
}

} // namespace

Survey::Survey(scene::Stage& stage) : _stage(stage)
{
    stage.validate();
    const core::Rect canvas{0, 0, stage.stageWidth(), stage.stageHeight()};
    // Ink is clipped against this instead of the canvas, so letters that run 20 units off the edge
    // keep those 20 units for audit() to find.
    const core::Rect everywhere = canvas.inflated(UNCUT, UNCUT);
    for (const auto& child : stage.children())
        visit(*child, {child->transform(), canvas, everywhere, 1, {}});
}

core::Value Survey::describe() const
{
    core::Value::List popUps;
    if (ui::Kit::exists())
        for (const auto& popUp : ui::Kit::current().popUps().shown()) {
            // The class named is the dynamic one, since typeid looks through a reference to a
            // polymorphic object.
            const ui::Control& shown = *popUp;
            popUps.emplace_back(core::className(typeid(shown)));
        }

    core::Value::List texts;
    core::Value::List controls;
    // One sight can enter both lists, as a button with a label does. A control that no probe
    // reaches is left out of "controls".
    for (const Sight& sight : _sights) {
        if (!sight.text.empty())
            texts.emplace_back(Map{{"text", sight.text},
                                   {"x", toTenths(sight.area.centre().x)},
                                   {"y", toTenths(sight.area.centre().y)},
                                   {"w", toTenths(sight.area.width)},
                                   {"h", toTenths(sight.area.height)}});
        if (const auto place = reach(sight))
            controls.emplace_back(Map{{"name", nameOf(sight)}, {"x", toTenths(place->x)}, {"y", toTenths(place->y)}});
    }
    return Map{{"screen", _screen}, {"popups", popUps}, {"texts", texts}, {"controls", controls}};
}

bool Survey::showsText(std::string_view piece) const
{
    // A partly clipped text counts with its whole string, while one wholly clipped or off the
    // canvas has no sight.
    return std::ranges::any_of(_sights, [&](const Sight& sight) { return core::contains(sight.text, piece); });
}

std::optional<core::Point> Survey::find(std::string_view wanted) const
{
    // The exact pass runs over all sights first, so a "Play" at the back wins over a "Play again"
    // in front of it.
    for (const bool exactly : {true, false}) {
        const auto matches = [&](std::string_view text) {
            return exactly ? text == wanted : core::contains(text, wanted);
        };
        // Reversed, the sights run from front to back. An object that takes no taps must match by
        // its whole name in both passes. When no probe reaches the match, the centre of its
        // visible part is given, so a result does not promise that a tap lands.
        for (const Sight& sight : _sights | std::views::reverse)
            if (matches(sight.text) ||
                (takesTaps(*sight.object) ? matches(nameOf(sight)) : sight.object->name() == wanted))
                return reach(sight).value_or(sight.area.centre());
    }
    return {};
}

// The place comes by value, so what is changed here holds for this object and its descendants but
// not for its siblings.
void Survey::visit(scene::DisplayObject& object, Place place)
{
    place.alpha *= object.alpha();
    // Leaves out the whole subtree, not just this object.
    if (!object.isVisible() || place.alpha < FAINTEST_ALPHA)
        return;
    // The first navigator with a screen to name settles it; later or nested ones are ignored.
    if (const auto* navigator = dynamic_cast<ui::Navigator*>(&object); navigator && _screen.isNull())
        _screen = navigator->activeScreenID();

    if (std::string text = object.shownText(); !text.empty() || !object.name().empty() || takesTaps(object)) {
        const core::Rect box = object.boundsThrough(place.toStage);
        const core::Rect area = box.intersection(place.clip);
        // The letters of a text belong to the innermost control that shows it.
        if (!text.empty())
            place.owner = area.isEmpty() ? std::nullopt : std::optional(_sights.size());
        // Must take the very index that the owner was just given from the size of _sights, so no
        // other sight may be added in between.
        if (!area.isEmpty())
            _sights.push_back({&object, std::move(text), area, box});
    }
    // Follows the choice of owner, so that an object that draws its own text owns that ink.
    addInk(object, place);

    if (const auto* sprite = dynamic_cast<scene::Sprite*>(&object)) {
        // Narrows the place for the children alone; the sprite's own sight and ink are already
        // recorded.
        if (sprite->clipRect()) {
            const core::Rect clipped = place.toStage.boundsOf(*sprite->clipRect());
            place.clip = place.clip.intersection(clipped);
            place.cut = place.cut.intersection(clipped);
        }
        for (const auto& child : scene::Sprite::Children(sprite->children()))
            visit(*child, {child->transform().then(place.toStage), place.clip, place.cut, place.alpha, place.owner});
    }
}

void Survey::addInk(scene::DisplayObject& object, const Place& place)
{
    if (!place.owner)
        return;
    std::vector<core::Rect> lines;
    for (const core::Rect& line : object.textInk())
        if (const core::Rect shown = place.toStage.boundsOf(line).intersection(place.cut); !shown.isEmpty())
            lines.push_back(shown);
    // An ink is never stored without lines: audit() takes the first line and divides by their
    // number.
    if (!lines.empty())
        _inks.push_back({&object, *place.owner, std::move(lines), object.missingCharacters()});
}

std::optional<core::Point> Survey::reach(const Sight& sight) const
{
    if (!_stage.isRunning() || !takesTaps(*sight.object))
        return {};
    // The first probe that lands wins. For an area at x 100 that is 40 wide, they lie at x 120,
    // 106 and 134, then twice at 120.
    for (const core::Point probe : PROBES) {
        const core::Point place{sight.area.x + probe.x * sight.area.width, sight.area.y + probe.y * sight.area.height};
        const scene::DisplayObject* receiver = _stage.hitTest(place);
        // Climbs from what was hit to the nearest object that takes taps, so a hit on a button's
        // label counts for the button, but one on a control nested in it does not.
        while (receiver && !takesTaps(*receiver))
            receiver = receiver->parent();
        if (receiver == sight.object)
            return place;
    }
    return {};
}

std::string Survey::nameOf(const Sight& control) const
{
    if (!control.object->name().empty())
        return control.object->name();
    const auto* sprite = dynamic_cast<const scene::Sprite*>(control.object);
    // An unnamed control goes by the rearmost text inside it, so two with the same label share a
    // name.
    for (const Sight& sight : _sights)
        if (!sight.text.empty() && sprite && sprite->contains(sight.object))
            return sight.text;
    return core::className(typeid(*control.object));
}

} // namespace driver
