#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/scene/Colour.h"
#include "platform/scene/Events.h"

#include <optional>
#include <string>
#include <vector>

namespace scene {

class Painter;
class Sprite;
class Stage;

/// Something with a place in the display tree. It is made by `make` and owned by its parent. Its pivot, a point in its
/// own units, lies at its position in the parent's, and it scales and turns about that point.
/// Disposing it takes it off its parent.
class DisplayObject : public core::EventDispatcher {
public:
    /// A `FrameEvent`, once a step while the object is on the stage.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    /// The object has been given a parent, or is about to lose it. Both bubble.
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";
    /// The object or one of its ancestors has joined the stage, or is leaving it.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    /// A `TouchEvent`.
    static constexpr std::string_view TOUCH = "touch";
    /// A `WheelEvent`.
    static constexpr std::string_view WHEEL = "wheel";

    ~DisplayObject() override;

    /// How many display objects exist in memory.
    static std::size_t liveCount();

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The words that a player reads on this very object, for tools that look at the screen.
    virtual std::string shownText() const { return {}; }
    /// Where the letters of the text that this very object draws lie, a rectangle a line, in its own units.
    virtual std::vector<core::Rect> textInk() const { return {}; }
    /// Whether that text was cut short to fit its room.
    virtual bool isTextShortened() const { return false; }
    /// The characters of that text that no font has, each once.
    virtual std::u32string missingCharacters() const { return {}; }

    // Place

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    core::Point position() const { return _position; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(core::Point position);

    double pivotX() const { return _pivot.x; }
    double pivotY() const { return _pivot.y; }
    core::Point pivot() const { return _pivot; }
    void setPivotX(double x) { setPivot(x, pivotY()); }
    void setPivotY(double y) { setPivot(pivotX(), y); }
    void setPivot(double x, double y);
    /// Puts the pivot at these fractions of the object's own bounds: by default at their centre.
    void alignPivot(double across = 0.5, double down = 0.5);

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y);

    /// Radians clockwise, brought into [-pi, pi].
    double rotation() const { return _rotation; }
    void setRotation(double radians);

    /// From the object's own units to its parent's.
    const core::Matrix& transform() const;
    /// Takes position, scale, rotation and any shear from a matrix. The pivot stays, and is where the matrix's origin
    /// is.
    void setPlacement(const core::Matrix& placement);

    /// To the units of another object of the same tree. Null stands for the space in which the tree's top lies.
    core::Matrix transformTo(const DisplayObject* space) const;
    core::Point localToGlobal(core::Point point) const { return transformTo(nullptr).apply(point); }
    core::Point globalToLocal(core::Point point) const { return transformTo(nullptr).inverted().apply(point); }

    // Size

    /// The upright rectangle around the object's content once that has gone through the matrix.
    virtual core::Rect boundsThrough(const core::Matrix& matrix) const = 0;
    core::Rect localBounds() const { return boundsThrough({}); }
    /// In the parent's units.
    core::Rect bounds() const { return boundsThrough(transform()); }
    core::Rect boundsIn(const DisplayObject* space) const { return boundsThrough(transformTo(space)); }

    /// The size of `bounds()`, and setting it changes the scale. Objects that lay themselves out override all four.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    // Look. Children inherit all of it.

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    double alpha() const { return _alpha; }
    /// Kept within [0, 1].
    void setAlpha(double alpha);
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    /// Added to every colour channel: -1 gives black, 1 white, and 0 costs nothing.
    double brightness() const { return _brightness; }
    void setBrightness(double brightness) { _brightness = brightness; }

    // Touch

    bool isTouchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    /// The frontmost visible, touchable object at a point in this object's units, or null.
    DisplayObject* hitTest(core::Point point) { return _visible && _touchable ? objectAt(point) : nullptr; }

    // Tree

    Sprite* parent() const { return _parent; }
    /// Null while the object is not on it.
    Stage* stage() const { return _stage; }
    /// The object lives on if somebody else holds it, and at least until the next frame.
    void removeFromParent();

protected:
    DisplayObject();

    /// The second half of construction, in which virtual calls reach the object's real class.
    virtual void initialize() {}
    /// Whether `initialize` has returned.
    bool isInitialized() const { return _initialized; }
    /// Draws the content in the object's own units. It must not change the tree.
    virtual void render(Painter& painter) = 0;
    /// The hit test of an object that is visible and touchable. By default its bounds count.
    virtual DisplayObject* objectAt(core::Point point);
    /// Called just before the events of the same names. Unlike the object's own listeners, the second also runs when it
    /// leaves the stage by being disposed.
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    core::EventDispatcher* eventParent() const override;
    void onListenerAdded(std::string_view type) override;
    void onDispose() override;

private:
    friend class Painter;
    friend class Sprite;
    friend class Stage;
    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);

    /// Null for leaving the stage.
    virtual void moveToStage(Stage* stage);
    void followFrames();

    std::string _name;
    Sprite* _parent = nullptr;
    Stage* _stage = nullptr;
    core::Point _position;
    core::Point _pivot;
    core::Point _scale{1, 1};
    double _rotation = 0;
    /// How much further than the x axis the y axis is turned.
    double _shear = 0;
    mutable std::optional<core::Matrix> _transform;
    double _alpha = 1;
    double _brightness = 0;
    BlendMode _blendMode = BlendMode::Inherit;
    bool _initialized = false;
    bool _visible = true;
    bool _touchable = true;
    bool _followsFrames = false;
    bool _leavingParent = false;
    bool _leavingStage = false;
};

/// Constructs a display object and then initialises it.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    DisplayObject& base = *object;
    base.initialize();
    base._initialized = true;
    return object;
}

} // namespace scene
