#include "driver/Survey.h"

#include "platform/core/ClassName.h"
#include "platform/core/Text.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Navigator.h"

#include <ranges>

namespace driver {

namespace {

using Map = core::Value::Map;

constexpr double FAINTEST_ALPHA = 0.01;
/// As parts of a control's area: its middle and, for when something covers that, places around it.
constexpr core::Point PROBES[] = {{0.5, 0.5}, {0.15, 0.5}, {0.85, 0.5}, {0.5, 0.15}, {0.5, 0.85}};

double toTenths(double value)
{
    return std::round(value * 10) / 10;
}

/// Outside the kit, a name and a touch listener mark a control.
bool takesTaps(const scene::DisplayObject& object)
{
    if (const auto* control = dynamic_cast<const ui::Control*>(&object))
        return control->takesTaps();
    return object.parent() && !object.name().empty() && object.hasListener(scene::DisplayObject::TOUCH);
}

} // namespace

Survey::Survey(scene::Stage& stage) : _stage(stage)
{
    stage.validate();
    for (const auto& child : stage.children())
        visit(*child, child->transform(), {0, 0, stage.stageWidth(), stage.stageHeight()}, 1);
}

core::Value Survey::describe() const
{
    core::Value::List popUps;
    if (ui::Kit::exists())
        for (const auto& popUp : ui::Kit::current().popUps().shown()) {
            const ui::Control& shown = *popUp;
            popUps.emplace_back(core::className(typeid(shown)));
        }

    core::Value::List texts;
    core::Value::List controls;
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
    return std::ranges::any_of(_sights, [&](const Sight& sight) { return core::contains(sight.text, piece); });
}

std::optional<core::Point> Survey::find(std::string_view wanted) const
{
    for (const bool exactly : {true, false}) {
        const auto matches = [&](std::string_view text) {
            return exactly ? text == wanted : core::contains(text, wanted);
        };
        for (const Sight& sight : _sights | std::views::reverse)
            if (matches(sight.text) ||
                (takesTaps(*sight.object) ? matches(nameOf(sight)) : sight.object->name() == wanted))
                return reach(sight).value_or(sight.area.centre());
    }
    return {};
}

void Survey::visit(scene::DisplayObject& object, const core::Matrix& toStage, core::Rect clip, double alpha)
{
    alpha *= object.alpha();
    if (!object.isVisible() || alpha < FAINTEST_ALPHA)
        return;
    if (const auto* navigator = dynamic_cast<ui::Navigator*>(&object); navigator && _screen.isNull())
        _screen = navigator->activeScreenID();

    if (std::string text = object.shownText(); !text.empty() || !object.name().empty() || takesTaps(object))
        if (const core::Rect area = object.boundsThrough(toStage).intersection(clip); !area.isEmpty())
            _sights.push_back({&object, std::move(text), area});

    if (const auto* sprite = dynamic_cast<scene::Sprite*>(&object)) {
        if (sprite->clipRect())
            clip = clip.intersection(toStage.boundsOf(*sprite->clipRect()));
        for (const auto& child : scene::Sprite::Children(sprite->children()))
            visit(*child, child->transform().then(toStage), clip, alpha);
    }
}

std::optional<core::Point> Survey::reach(const Sight& sight) const
{
    if (!_stage.isRunning() || !takesTaps(*sight.object))
        return {};
    for (const core::Point probe : PROBES) {
        const core::Point place{sight.area.x + probe.x * sight.area.width, sight.area.y + probe.y * sight.area.height};
        const scene::DisplayObject* receiver = _stage.hitTest(place);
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
    for (const Sight& sight : _sights)
        if (!sight.text.empty() && sprite && sprite->contains(sight.object))
            return sight.text;
    return core::className(typeid(*control.object));
}

} // namespace driver
