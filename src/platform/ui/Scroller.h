#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/ScrollMotion.h"

namespace ui {

/// The base of controls that show a window on longer content, which a finger or the wheel moves in one direction. It
/// needs a size in that direction; its padding scrolls with the content. Coming to rest dispatches `SCROLL_COMPLETE`.
class Scroller : public Control {
public:
    double scrollPosition() const { return _motion.position(); }
    double maxScrollPosition();
    /// The target is kept within the content.
    void scrollTo(double position, double seconds = 0, core::Easing easing = core::Easing::EaseOut);

    // A page is as long as the window.

    int pageCount();
    /// The nearest page; while gliding, that of the target.
    int pageIndex();
    /// A page past the last means the very end.
    void scrollToPage(int page, double seconds = 0, core::Easing easing = core::Easing::EaseOut);

    /// Whether the player can scroll, as at first.
    void setScrollable(bool scrollable) { _scrollable = scrollable; }
    /// Whether the content can be pulled beyond its ends, as at first.
    void setElastic(bool elastic) { _motion.setElastic(elastic); }
    void setSnapsToPages(bool snaps) { _snapsToPages = snaps; }
    /// Shown along the far side while the content moves; it keeps its thickness. Null for none.
    void setScrollBar(View bar) { _bar = std::move(bar); }

protected:
    explicit Scroller(std::string_view styleName);

    virtual Direction direction() const = 0;
    /// Places what is in `scrolled()` for the present size and scroll position, and gives the length of it all.
    virtual double layoutContent() = 0;
    /// Moves as the control scrolls.
    scene::Sprite& scrolled() { return *_scrolled; }

    void layoutChildren() override;
    bool isScrolling() const override;
    void onRemovedFromStage() override;

private:
    void onTouch(const scene::TouchEvent& event);
    void onWheel(scene::WheelEvent& event);
    void follow(const scene::Touch& touch);
    void letGo();
    bool canBeScrolled() const { return _scrollable && _motion.maximum() > 0 && isInteractive(); }
    double windowLength() const { return Axis{direction()}.along(size()); }
    void startMoving();
    void step(double seconds);
    void layoutBar();

    std::shared_ptr<scene::Sprite> _window;
    std::shared_ptr<scene::Sprite> _scrolled;
    std::shared_ptr<scene::Sprite> _barHolder;
    Styled<View> _bar{*this};
    ViewSlot _barSlot;
    ScrollMotion _motion;
    /// Owns the steps of the motion.
    core::Object _ticker;
    std::optional<int> _finger;
    int _pageAtTouch = 0;
    bool _dragging = false;
    bool _scrollable = true;
    bool _snapsToPages = false;
};

} // namespace ui
