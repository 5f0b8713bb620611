#pragma once

#include "platform/scene/DisplayObject.h"

namespace scene {

/// A display object that owns others and draws them in order, the last in front. Disposing it disposes them.
/// An index outside the children throws `std::out_of_range`.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite() = default;
    ~Sprite() override;

    /// Puts the child in front, taking it from any other parent, and gives it back.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        return addChildAt(std::move(child), childCount());
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index)
    {
        insert(child, index);
        return child;
    }
    /// Does nothing unless it is a child. It is not disposed.
    void removeChild(DisplayObject& child);
    void removeChildren();
    void disposeChildren();

    /// Copy the list before walking it with code that may change it.
    const Children& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    const std::shared_ptr<DisplayObject>& childAt(int index) const;
    /// The first child of that name, or null.
    std::shared_ptr<DisplayObject> childNamed(std::string_view name) const;
    /// -1 unless it is a child.
    int childIndex(const DisplayObject& child) const;
    /// An index past the last child means the front.
    void setChildIndex(DisplayObject& child, int index);
    /// Whether the object is this one or lies anywhere below it.
    bool contains(const DisplayObject* object) const;

    /// In the sprite's own units: nothing outside it is drawn, touched or counted in the bounds. On the screen it is
    /// always upright, so a turned sprite is cut at the rectangle around it.
    const std::optional<core::Rect>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<core::Rect> rect) { _clipRect = rect; }

    /// A touch group answers hit tests in place of its children.
    bool isTouchGroup() const { return _touchGroup; }
    void setTouchGroup(bool group) { _touchGroup = group; }

    /// Hidden children count too.
    core::Rect boundsThrough(const core::Matrix& matrix) const override;

protected:
    void render(Painter& painter) override;
    DisplayObject* objectAt(core::Point point) override;
    /// Called once the child is in the list, or out of it.
    virtual void onChildAdded(DisplayObject&) {}
    virtual void onChildRemoved(DisplayObject&) {}
    void onDispose() override;

private:
    void insert(const std::shared_ptr<DisplayObject>& child, int index);
    void moveToStage(Stage* stage) override;

    Children _children;
    std::optional<core::Rect> _clipRect;
    bool _touchGroup = false;
};

} // namespace scene
