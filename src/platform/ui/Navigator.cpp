/*
 * Holds up to two screens, the active one and the one it replaces. `showScreen` ends a transition
 * under way, makes the new screen and passes it to `enter`, which moves the old one to `_leaving`,
 * adds the new one above it and starts the slide. `completeTransition` drops the old screen after
 * the slide, or at once without one. `_changes` numbers the changes, so that a call notices when a
 * callback has begun a later one.
 */
#include "platform/ui/Navigator.h"

#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Kit.h"
#include "platform/ui/SlideTransition.h"

namespace ui {

Navigator::Navigator()
{
    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &Navigator::invalidate);
    host::Device::current().listen(host::Device::KEY_DOWN, *this, &Navigator::onKey, SCREEN_KEY_PRIORITY);
}

void Navigator::addScreen(std::string_view id, ScreenEntry entry)
{
    _entries.insert_or_assign(std::string(id), std::move(entry));
}

std::shared_ptr<Screen> Navigator::showScreen(const std::string& id)
{
    if (!hasScreen(id))
        throw std::invalid_argument("There is no screen \"" + id + "\"");
    Kit::current().clearFocus();
    if (id == _active.id)
        return _active.screen;

    // Copied, since making a screen may register screens, or show yet another.
    const ScreenEntry entry = _entries.at(id);
    Shown shown{.id = id, .kept = entry.kept};
    dropLeavingScreen();
    const int change = ++_changes;
    shown.screen = entry.make();
    // A different number means that `make` itself led to another change. That one wins, and the
    // screen made here is not entered.
    if (change == _changes)
        enter(std::move(shown), entry.routes);
    else if (!entry.kept)
        shown.screen->dispose();
    return _active.screen;
}

void Navigator::setTransition(SlideTransition& transition)
{
    _transition = transition;
}

core::Size Navigator::measure()
{
    return scene::Stage::current().stageSize();
}

void Navigator::layoutChildren()
{
    for (const auto& screen : {_active.screen, _leaving.screen})
        if (screen)
            screen->fit(width(), height());
}

void Navigator::enter(Shown shown, const std::vector<ScreenRoute>& routes)
{
    const int change = _changes;
    const auto screen = shown.screen;
    _leaving = std::exchange(_active, std::move(shown));
    if (_leaving.screen) {
        // Its routes end here, so a leaving screen leads nowhere, and a kept one does not gather
        // them twice when it is entered again.
        _leaving.screen->unlisten(*this);
        _leaving.screen->setTouchable(false);
    }
    for (const ScreenRoute& route : routes)
        screen->listen(route.event, *this, [this, target = route.target] {
            if (const auto* id = std::get_if<std::string>(&target))
                showScreen(*id);
            else
                std::get<core::Callback<>>(target)();
        });

    const bool slides = _transition && _leaving.screen;
    if (slides)
        _slide = _transition->play(*_leaving.screen, _leaving.id, *screen, _active.id)
                     .onComplete({*this, &Navigator::completeTransition});
    addChildAt(screen, _leaving.screen ? childIndex(*_leaving.screen) + 1 : 0);
    screen->fit(width(), height());
    if (change == _changes)
        dispatch(CHANGE);
    // Asked again, since a listener of `CHANGE` may have shown another screen, whose transition
    // this would cut short.
    if (change == _changes && !slides)
        completeTransition();
}

void Navigator::dropLeavingScreen()
{
    // Cancelled first, so that the slide cannot move the screens after they are put back at 0.
    _slide.cancel();
    if (_active.screen)
        _active.screen->setX(0);
    const Shown left = std::exchange(_leaving, {});
    if (!left.screen)
        return;
    // A kept screen may return, so its place and its touchability are restored.
    left.screen->setX(0);
    left.screen->setTouchable(true);
    if (left.kept)
        left.screen->removeFromParent();
    else
        left.screen->dispose();
}

void Navigator::completeTransition()
{
    dropLeavingScreen();
    dispatch(TRANSITION_COMPLETE);
}

void Navigator::onKey(host::KeyEvent& event)
{
    // The event is left unhandled for others while a pop-up is shown or the screen has no handler
    // of its own.
    if (event.key != host::Key::Back || event.isDefaultPrevented() || !_active.screen ||
        !_active.screen->backButtonHandler() || !Kit::current().popUps().shown().empty())
        return;
    event.preventDefault();
    _active.screen->backButtonHandler()();
}

} // namespace ui
