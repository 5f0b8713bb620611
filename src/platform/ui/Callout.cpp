/*
 * Sizes a bubble around its content and places it beside its origin, with an arrow towards it. The
 * pop-up stack is told not to centre it, since layoutChildren sets the position from the origin's
 * bounds on the stage. Taps, the back key and a lost origin all end in close, while a resized
 * stage only asks for a new layout.
 */
#include "platform/ui/Callout.h"

#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Label.h"

namespace ui {

namespace {

/// Units kept clear at the stage's edges.
constexpr double STAGE_MARGIN = 10;

double keptWithin(double value, double least, double most)
{
    // The lower bound wins when the range is empty: 50 kept within 10 and 5 gives 10. This happens
    // when the bubble is too wide for the stage.
    return std::max(least, std::min(value, most));
}

} // namespace

std::shared_ptr<Callout> Callout::show(std::shared_ptr<Control> content, scene::DisplayObject& origin)
{
    auto callout = scene::make<Callout>(std::move(content), origin);
    Kit::current().popUps().add(callout, {.shaded = false, .centred = false});
    // There is a parent to listen on only after the callout has been added above.
    callout->parent()->listen(TOUCH, *callout, [&bubble = *callout](const scene::TouchEvent& event) {
        if (event.touch.phase == scene::TouchPhase::Ended)
            bubble.close();
    });
    return callout;
}

Callout::Callout(std::shared_ptr<Control> content, scene::DisplayObject& origin)
    : _content(addChild(std::move(content))), _origin(origin)
{
    if (auto* label = dynamic_cast<Label*>(_content.get()))
        label->setWrap(true);
    // Checked on each frame, as the origin may be destroyed or merely taken off the stage.
    listen(ENTER_FRAME, *this, [this] {
        if (!_origin || !_origin->stage())
            close();
    });
    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &Callout::invalidate);
    host::Device::current().listen(host::Device::KEY_DOWN, *this, &Callout::onKey, TRANSIENT_KEY_PRIORITY);
}

void Callout::close()
{
    const auto keepAlive = core::pin(*this);
    dispatch(CLOSE);
    dispose();
}

core::Size Callout::measure()
{
    const double room = scene::Stage::current().stageWidth() - 2 * STAGE_MARGIN - padding().horizontal();
    // The callout's own width limit applies only below the stage's room, which is 276 for a stage
    // 320 wide with padding 12 on both sides.
    _content->setMaxWidth(std::min(room, contentWidthLimit().value_or(room)));
    return padding().around(_content->fit({}, {}));
}

void Callout::layoutChildren()
{
    placeAt(*_content, {padding().left, padding().top});
    if (!_origin)
        return;
    const core::Rect target = _origin->boundsIn(nullptr);
    const double reach = sizeOf(_arrows->down).height - _arrows->overlap;
    // With the target at 100, a reach of 10 and a height of 60, the top would be at 30, so the
    // bubble goes above. A height of 85 would put it at 5, inside the margin, and it goes below.
    const bool above = target.y - reach - height() >= STAGE_MARGIN;
    const double rightmost = scene::Stage::current().stageWidth() - STAGE_MARGIN - width();
    setPosition(keptWithin(target.centre().x - width() / 2, STAGE_MARGIN, rightmost),
                above ? target.y - reach - height() : target.bottom() + reach);

    _arrow.show(*this, above ? _arrows->down : _arrows->up);
    if (const View& arrow = _arrow.view()) {
        const double arrowWidth = sizeOf(arrow).width;
        // Measured from the bubble's new x, so the position has to be set first. The arrow keeps
        // pointing at the target when the stage's edge has pushed the bubble aside, as far as the
        // padding lets it.
        const double left = keptWithin(target.centre().x - x() - arrowWidth / 2, padding().left,
                                       width() - padding().right - arrowWidth);
        placeAt(*arrow, {left, above ? height() - _arrows->overlap : -reach});
    }
}

void Callout::onKey(host::KeyEvent& event)
{
    if (event.key != host::Key::Back || !Kit::current().popUps().isTopLevel(*this))
        return;
    // The key is used up here, so that one press does not also reach the listeners after this one.
    event.preventDefault();
    event.stopImmediatePropagation();
    close();
}

} // namespace ui
