#pragma once

#include "platform/host/DeviceEvents.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Screen.h"

#include <map>
#include <variant>

namespace ui {

class SlideTransition;

/// What an event of a screen leads to: the id of another screen, or a call.
struct ScreenRoute {
    std::string event;
    std::variant<std::string, core::Callback<>> target;
};

struct ScreenEntry {
    /// Called every time the screen is to be shown.
    std::function<std::shared_ptr<Screen>()> make;
    std::vector<ScreenRoute> routes;
    /// A kept screen is only taken off the stage when it is left; any other is disposed.
    bool kept = false;
};

/// Shows one of its registered screens at a time, behind any other children, and is as large as the stage unless it is
/// given a size. Each change dispatches `CHANGE`, and `TRANSITION_COMPLETE` once the former screen has gone.
class Navigator : public Control {
public:
    Navigator();

    void addScreen(std::string_view id, ScreenEntry entry);
    bool hasScreen(std::string_view id) const { return _entries.contains(id); }

    /// Throws for an unknown id, and does nothing for the active one. A transition under way is cut short.
    virtual std::shared_ptr<Screen> showScreen(const std::string& id);
    /// Null and empty before the first screen. They change once the new screen has been made.
    const std::shared_ptr<Screen>& activeScreen() const { return _active.screen; }
    const std::string& activeScreenID() const { return _active.id; }
    bool isInTransition() const { return _leaving.screen != nullptr; }

    /// Without one, screens change at once.
    void setTransition(SlideTransition& transition);

protected:
    core::Size measure() override;
    void layoutChildren() override;

private:
    struct Shown {
        std::string id;
        std::shared_ptr<Screen> screen;
        bool kept = false;
    };

    void enter(Shown shown, const std::vector<ScreenRoute>& routes);
    void dropLeavingScreen();
    void completeTransition();
    void onKey(host::KeyEvent& event);

    std::map<std::string, ScreenEntry, std::less<>> _entries;
    Shown _active;
    Shown _leaving;
    core::Ref<SlideTransition> _transition;
    scene::Tween _slide;
    int _changes = 0;
};

} // namespace ui
