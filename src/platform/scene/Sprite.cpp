/*
 * Keeps an ordered list of children and runs drawing, measuring, hit testing and stage changes
 * through it. The list owns the children, while a child points back to its parent with a plain
 * pointer, so the two change together. Adding and removing dispatch events whose listeners may
 * change the tree again. The code therefore holds references, walks copies of the list and checks
 * the parent anew after such calls.
 */
#include "platform/scene/Sprite.h"

#include "platform/core/Scheduler.h"
#include "platform/scene/Painter.h"
#include "platform/scene/RaisedFlag.h"

#include <ranges>
#include <stdexcept>

namespace scene {

// A child may outlive its parent through another reference, and its plain parent pointer would
// then dangle.
Sprite::~Sprite()
{
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Sprite::insert(const std::shared_ptr<DisplayObject>& child, int index)
{
    if (!child)
        throw std::invalid_argument("A child cannot be null");
    if (index < 0 || index > childCount())
        throw std::out_of_range("Invalid child index " + std::to_string(index));
    if (child->_parent == this)
        return setChildIndex(*child, index);
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->_parent)
        if (ancestor == child.get())
            throw std::invalid_argument("An object cannot be a child of itself or of its descendants");

    // Leaving the old parent runs listeners, which may drop the last outside reference to this
    // sprite.
    const auto keepAlive = core::pin(*this);
    // A loop, because a listener may put the child under another parent as it leaves.
    while (child->_parent)
        child->removeFromParent();
    // Clamped again, since listeners may have shortened the list: index 3 of 3 children becomes 2
    // if one has gone.
    _children.insert(_children.begin() + std::min(index, childCount()), child);
    child->_parent = this;
    onChildAdded(*child);
    child->dispatch(ADDED, true);
    if (child->_parent == this)
        child->moveToStage(_stage);
}

void Sprite::removeChild(DisplayObject& child)
{
    if (child._parent != this)
        return;
    const auto keepAlive = core::pin(*this);
    auto removed = childAt(childIndex(child));
    std::optional<RaisedFlag> leaving;
    // A `REMOVED` listener that removes the child again finds the flag raised, so the event is not
    // repeated; the inner call finishes the removal and the outer one returns below.
    if (!child._leavingParent) {
        leaving.emplace(child._leavingParent);
        child.dispatch(REMOVED, true);
    }
    // Listeners may have removed the child already.
    if (child._parent == this)
        child.moveToStage(nullptr);
    if (child._parent != this)
        return;

    // Looked up only now, because listeners may have reordered the list.
    _children.erase(_children.begin() + childIndex(child));
    child._parent = nullptr;
    onChildRemoved(child);
    core::Scheduler::releaseLater(std::move(removed));
}

void Sprite::removeChildren()
{
    for (const auto& child : Children(_children))
        removeChild(*child);
}

void Sprite::disposeChildren()
{
    for (const auto& child : Children(_children))
        if (child->_parent == this) {
            child->dispose();
            removeChild(*child);
        }
}

const std::shared_ptr<DisplayObject>& Sprite::childAt(int index) const
{
    return _children.at(static_cast<std::size_t>(index));
}

std::shared_ptr<DisplayObject> Sprite::childNamed(std::string_view name) const
{
    const auto found = std::ranges::find(_children, name, &DisplayObject::name);
    return found == _children.end() ? nullptr : *found;
}

int Sprite::childIndex(const DisplayObject& child) const
{
    const auto found = std::ranges::find(_children, &child, &std::shared_ptr<DisplayObject>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

void Sprite::setChildIndex(DisplayObject& child, int index)
{
    const int from = childIndex(child);
    if (from < 0 || index < 0)
        throw std::out_of_range("Not a child, or an invalid child index");
    auto moved = std::move(_children[from]);
    _children.erase(_children.begin() + from);
    // The index counts in the list without the moved child: A, B, C with A sent to 2 becomes B, C
    // and then B, C, A.
    _children.insert(_children.begin() + std::min(index, childCount()), std::move(moved));
}

bool Sprite::contains(const DisplayObject* object) const
{
    while (object && object != this)
        object = object->_parent;
    return object != nullptr;
}

core::Rect Sprite::boundsThrough(const core::Matrix& matrix) const
{
    if (_children.empty())
        return {matrix.tx, matrix.ty, 0, 0};
    const auto boundsOf = [&](const auto& child) { return child->boundsThrough(child->transform().then(matrix)); };
    core::Rect bounds = boundsOf(_children.front());
    for (const auto& child : _children | std::views::drop(1))
        bounds = bounds.united(boundsOf(child));
    return _clipRect ? bounds.intersection(matrix.boundsOf(*_clipRect)) : bounds;
}

void Sprite::render(Painter& painter)
{
    const Painter inside = _clipRect ? painter.clippedTo(*_clipRect) : painter;
    for (const auto& child : _children)
        inside.draw(*child);
}

DisplayObject* Sprite::objectAt(core::Point point)
{
    if (_clipRect && !_clipRect->contains(point))
        return nullptr;
    for (const auto& child : _children | std::views::reverse) {
        const core::Matrix& placement = child->transform();
        // A child scaled to nothing has no inverse to carry the point into its units.
        if (placement.determinant() == 0)
            continue;
        if (DisplayObject* hit = child->hitTest(placement.inverted().apply(point)))
            return _touchGroup ? this : hit;
    }
    return nullptr;
}

void Sprite::onDispose()
{
    const auto keepAlive = core::pin(*this);
    // First, so that the children still have their listeners when they leave the stage.
    removeFromParent();
    disposeChildren();
    DisplayObject::onDispose();
}

// Children are compared with the current `_stage`, not the argument, so a move made by a listener
// halfway is followed and not undone.
void Sprite::moveToStage(Stage* stage)
{
    if (stage == _stage)
        return;
    DisplayObject::moveToStage(stage);
    // Listeners may change the children and even the stage on the way.
    for (const auto& child : Children(_children))
        while (child->_parent == this && child->_stage != _stage)
            child->moveToStage(_stage);
}

} // namespace scene
