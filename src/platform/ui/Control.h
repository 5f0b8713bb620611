#pragma once

#include "platform/ui/Anchors.h"
#include "platform/ui/Events.h"

namespace ui {

class TapTracker;

/// A sprite with a size of its own that the theme styles and that lays itself out, once a frame at most and only after
/// a change. Its size is what its parent's layout gives it, else what was set, else what its content needs; reading
/// it brings the control up to date. A plain control leaves its children where they are put.
class Control : public scene::Sprite {
public:
    explicit Control(std::string_view styleName = {}) : _styleName(styleName) {}

    // Style

    const std::string& styleName() const { return _styleName; }
    /// Nothing is left of the former style.
    void setStyleName(std::string_view name);
    void excludeFromTheme();

    /// Stretched over the whole control, behind its children.
    void setBackground(View view) { _background = std::move(view); }
    const Insets& padding() const { return *_padding; }
    void setPadding(Insets padding) { _padding = padding; }

    // Size, before scaling

    double width() const override;
    double height() const override;
    core::Size size() const { return {width(), height()}; }
    void setWidth(double width) override { _width = width; }
    void setHeight(double height) override { _height = height; }
    /// The limits bind the content and the parent's layout, but not a size that is set.
    void setMinWidth(double width) { _minWidth = width; }
    void setMinHeight(double height) { _minHeight = height; }
    void setMaxWidth(double width) { _maxWidth = width; }
    void setMaxHeight(double height) { _maxHeight = height; }
    /// Its size, whatever sticks out; only a control of no size has its children's bounds.
    core::Rect boundsThrough(const core::Matrix& matrix) const override;

    // Place in the parent's layout

    const Anchors& anchors() const { return _anchors; }
    void setAnchors(const Anchors& anchors);
    /// A hidden control keeps its place unless it is also taken out of the layout.
    bool isInLayout() const { return _inLayout; }
    void setInLayout(bool inLayout);
    /// Layouts then take the control at scale 1, whatever moment of its animation they catch.
    virtual bool scalesForEffect() const { return false; }
    /// For a parent that lays the control out: stretches it, or with no extent lets it go, and validates it.
    core::Size fit(Extent width, Extent height);

    // Touch

    bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);
    /// Enabled, as is every control around it.
    bool isInteractive() const;
    /// Whether a tap that reached the control now would do something.
    bool takesTaps() const;
    /// A solid control is hit anywhere within its size. So is a touch group, and one that takes taps.
    void setSolid(bool solid) { _solid = solid; }
    /// Widens the area of a small solid control about its centre.
    void setMinTouchSize(core::Size size) { _minTouchSize = size; }

    /// A badge lies on the control that carries it on purpose, as a count on a button does, text over text.
    bool isBadge() const { return _badge; }
    void setBadge(bool badge) { _badge = badge; }

    // Validation

    /// Asks for a layout before the next draw or touch. Setters do it by themselves.
    void invalidate();
    /// Lays out now, if anything has changed.
    void validate();

protected:
    /// A property that the theme may set too. A value from anybody else wins over the theme's, whichever came first.
    template <class T>
    class Styled {
    public:
        explicit Styled(Control& control, T fallback = {}) : _control(control), _fallback(std::move(fallback)) {}

        Styled& operator=(T value)
        {
            if (_control._styling) {
                _themed = std::move(value);
                _styleVersion = _control._styleVersion;
            } else if (!_own || *_own != value) {
                _own = std::move(value);
                _control.invalidate();
            }
            return *this;
        }

        const T& operator*() const
        {
            if (_own)
                return *_own;
            _control.applyStyle();
            return _themed && _styleVersion == _control._styleVersion ? *_themed : _fallback;
        }
        const T* operator->() const { return &**this; }

        /// The value for when neither the theme nor anybody else gives one.
        void setFallback(T value) { _fallback = std::move(value); }

    private:
        Control& _control;
        T _fallback;
        std::optional<T> _themed;
        std::optional<T> _own;
        int _styleVersion = 0;
    };

    // The steps of a layout, in order. None runs before `initialize` has returned. What the last two change about the
    // control itself causes another round.

    /// The size is known only as far as it is given.
    virtual void preLayout() {}
    /// The size that the content needs, padding included.
    virtual core::Size measure() { return {}; }
    virtual void layoutChildren() {}
    virtual void postLayout() {}

    /// Empty while the content decides.
    Extent givenWidth() const;
    Extent givenHeight() const;
    /// The most that the content may take, inside the padding.
    Extent contentWidthLimit() const;
    Extent contentHeightLimit() const;
    /// Inside the padding.
    core::Rect contentRect() const { return padding().inside(size()); }

    /// What is shown behind the children now.
    virtual View currentBackground() const { return *_background; }
    bool isBackground(const View& view) const { return view == _backgroundSlot.view(); }
    /// Whether the control is using the finger, which then taps nothing inside it.
    virtual bool isScrolling() const { return false; }

    scene::DisplayObject* objectAt(core::Point point) override;
    void onAddedToStage() override;

private:
    friend class Kit;
    friend class TapTracker;

    void restyle();
    void applyStyle();
    void enqueue();
    /// True when the size has changed.
    bool update();
    void layOut();
    void invalidateParent() const;
    bool isInsideScrolling() const;

    std::string _styleName;
    Styled<View> _background{*this};
    Styled<Insets> _padding{*this};
    Styled<Extent> _width{*this};
    Styled<Extent> _height{*this};
    Styled<double> _minWidth{*this};
    Styled<double> _minHeight{*this};
    Styled<Extent> _maxWidth{*this};
    Styled<Extent> _maxHeight{*this};
    Styled<core::Size> _minTouchSize{*this};
    Extent _fittedWidth;
    Extent _fittedHeight;
    core::Size _size;
    Anchors _anchors;
    ViewSlot _backgroundSlot;
    core::Ref<const TapTracker> _tapTracker;
    int _styleVersion = 0;
    bool _themed = true;
    bool _styled = false;
    bool _styling = false;
    bool _invalid = true;
    bool _validating = false;
    bool _queued = false;
    bool _inLayout = true;
    bool _enabled = true;
    bool _solid = false;
    bool _badge = false;
};

} // namespace ui
