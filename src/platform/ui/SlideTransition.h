#pragma once

#include "platform/scene/Tween.h"
#include "platform/ui/Screen.h"

namespace ui {

class Navigator;

/// Slides a navigator's screens sideways, for as long as it lives. It remembers the screens that were left: going to
/// one of those slides back and forgets it and all after it, and going to any other slides forward.
class SlideTransition : public core::Object {
public:
    explicit SlideTransition(Navigator& navigator);

    void setDuration(double seconds) { _seconds = seconds; }
    void clearStack() { _stack.clear(); }
    /// The next screen is in its place at once. It is remembered like any other.
    void skipNextSlide() { _skipNext = true; }

    /// For the navigator.
    scene::Tween play(Screen& leaving, const std::string& leavingId, Screen& entering, const std::string& enteringId);

protected:
    /// Screen ids, the latest last.
    std::vector<std::string> _stack;

private:
    double _seconds = 0.25;
    bool _skipNext = false;
};

} // namespace ui
