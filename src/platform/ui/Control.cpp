/*
 * Brings a control's style, size and layout up to date, but not before it is needed. A change
 * raises `_invalid` and queues the control with the kit, which later calls `validate`; reading a
 * size that is not given validates at once. `update` repeats `layOut` while rounds leave the
 * control invalid, up to a limit, and `validate` reports a changed size to the parent. A parent in
 * the middle of its own layout uses `fit`, which does not report back.
 */
#include "platform/ui/Control.h"

#include "platform/scene/RaisedFlag.h"
#include "platform/ui/Kit.h"
#include "platform/ui/TapTracker.h"

namespace ui {

namespace {

/// A layout that keeps changing itself is cut off after so many rounds.
constexpr int MAX_ROUNDS = 4;

// The least length wins over the greatest: `limited(50, 80, 60)` gives 80.
double limited(double length, double least, Extent most)
{
    return std::max(least, std::min(length, most.value_or(length)));
}

template <class Predicate>
bool anyControlFrom(const scene::DisplayObject* object, Predicate predicate)
{
    for (; object; object = object->parent())
        if (const auto* control = dynamic_cast<const Control*>(object); control && predicate(*control))
            return true;
    return false;
}

} // namespace

void Control::setStyleName(std::string_view name)
{
    if (name == _styleName)
        return;
    _styleName = name;
    restyle();
}

void Control::excludeFromTheme()
{
    // The restyling still raises `_styleVersion`, so values the theme gave before go stale and the
    // fallbacks take their place.
    _themed = false;
    restyle();
}

double Control::width() const
{
    if (const Extent given = givenWidth())
        return *given;
    // During the control's own layout this does nothing, and `_size` is returned as it stands:
    // still the former one in the first `measure`, the new one by `layoutChildren`.
    const_cast<Control*>(this)->validate();
    return _size.width;
}

double Control::height() const
{
    if (const Extent given = givenHeight())
        return *given;
    const_cast<Control*>(this)->validate();
    return _size.height;
}

core::Rect Control::boundsThrough(const core::Matrix& matrix) const
{
    const core::Size own = size();
    return own == core::Size{} ? Sprite::boundsThrough(matrix) : matrix.boundsOf({0, 0, own.width, own.height});
}

void Control::setAnchors(const Anchors& anchors)
{
    if (anchors == _anchors)
        return;
    _anchors = anchors;
    invalidateParent();
}

void Control::setInLayout(bool inLayout)
{
    if (std::exchange(_inLayout, inLayout) != inLayout)
        invalidateParent();
}

core::Size Control::fit(Extent width, Extent height)
{
    if (width != _fittedWidth || height != _fittedHeight) {
        _fittedWidth = width;
        _fittedHeight = height;
        _invalid = true;
    }
    // Not `validate`, which would invalidate the calling parent during its own layout and cost it
    // another round.
    update();
    return size();
}

void Control::setEnabled(bool enabled)
{
    if (std::exchange(_enabled, enabled) != enabled)
        invalidate();
}

bool Control::isInteractive() const
{
    return !anyControlFrom(this, [](const Control& control) { return !control._enabled; });
}

bool Control::takesTaps() const
{
    return _tapTracker && _tapTracker->isEnabled() && isInteractive();
}

void Control::invalidate()
{
    _invalid = true;
    // While a layout runs the flag is enough, since the rounds in `update` look at it.
    if (!_validating)
        enqueue();
}

void Control::validate()
{
    if (update() && _inLayout)
        invalidateParent();
}

Extent Control::givenWidth() const
{
    // With a greatest width of 200, a fitted 300 becomes 200, but a set 300 stays 300.
    return _fittedWidth ? limited(*_fittedWidth, *_minWidth, *_maxWidth) : *_width;
}

Extent Control::givenHeight() const
{
    return _fittedHeight ? limited(*_fittedHeight, *_minHeight, *_maxHeight) : *_height;
}

Extent Control::contentWidthLimit() const
{
    return less(givenWidth() ? givenWidth() : *_maxWidth, padding().horizontal());
}

Extent Control::contentHeightLimit() const
{
    return less(givenHeight() ? givenHeight() : *_maxHeight, padding().vertical());
}

scene::DisplayObject* Control::objectAt(core::Point point)
{
    if (scene::DisplayObject* child = Sprite::objectAt(point))
        return child;
    if (!_solid && !isTouchGroup() && !_tapTracker)
        return nullptr;
    // An area 30 wide with a least touch width of 40 gains 5 on either side; a larger area gains
    // nothing. The clip rectangle still cuts off what is added.
    const core::Rect area = localBounds();
    const double dx = std::max(0.0, _minTouchSize->width - area.width) / 2;
    const double dy = std::max(0.0, _minTouchSize->height - area.height) / 2;
    return area.inflated(dx, dy).contains(point) && (!clipRect() || clipRect()->contains(point)) ? this : nullptr;
}

void Control::onAddedToStage()
{
    // A change made off the stage could not be queued then, so it is caught up on here.
    if (_invalid)
        enqueue();
    Sprite::onAddedToStage();
}

void Control::restyle()
{
    _styled = false;
    invalidate();
}

void Control::applyStyle()
{
    if (_styled || !isInitialized() || !Kit::exists())
        return;
    // Marked before the theme runs, because a theme that reads a styled property comes back into
    // this method.
    _styled = true;
    ++_styleVersion;
    const scene::RaisedFlag styling(_styling);
    if (_themed)
        Kit::current().theme().apply(*this);
}

void Control::enqueue()
{
    // `_queued` is raised last, only if the control really enters the list; the kit lowers it
    // before validating.
    if (stage() && Kit::exists() && !std::exchange(_queued, true))
        Kit::current().enqueue(*this);
}

bool Control::update()
{
    if (!_invalid || _validating || !isInitialized() || isDisposed())
        return false;
    const auto keepAlive = core::pin(*this);
    const core::Size before = _size;
    const scene::RaisedFlag validating(_validating);
    for (int round = 0; round < MAX_ROUNDS && _invalid && !isDisposed(); ++round)
        layOut();
    // After the last round a remaining change is dropped, or each later reading of the size would
    // start the rounds again.
    _invalid = false;
    return _size != before;
}

void Control::layOut()
{
    applyStyle();
    preLayout();
    // Lowered only now, so that changes made by the style and `preLayout` count as part of this
    // round; later ones ask for another.
    _invalid = false;
    const core::Size needed = givenWidth() && givenHeight() ? core::Size{} : measure();
    const core::Size size{givenWidth().value_or(limited(needed.width, *_minWidth, *_maxWidth)),
                          givenHeight().value_or(limited(needed.height, *_minHeight, *_maxHeight))};
    // The new size is stored first, so listeners already read it.
    if (std::exchange(_size, size) != size)
        dispatch(RESIZE);
    layoutChildren();
    _backgroundSlot.show(*this, currentBackground(), {0, 0, _size.width, _size.height});
    if (const View& background = _backgroundSlot.view(); background && childAt(0) != background)
        setChildIndex(*background, 0);
    postLayout();
}

void Control::invalidateParent() const
{
    if (auto* control = dynamic_cast<Control*>(parent()))
        control->invalidate();
}

bool Control::isInsideScrolling() const
{
    return anyControlFrom(parent(), [](const Control& control) { return control.isScrolling(); });
}

} // namespace ui
