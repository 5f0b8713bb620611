#pragma once

#include "platform/ui/PopUpStack.h"
#include "platform/ui/Theme.h"

namespace ui {

class TextInput;

/// What all controls share: the theme, the pop-ups, the keyboard's focus and the list of those waiting for a layout.
/// The application or a test makes one right after the stage; while it lives it is `current()`.
class Kit final : public core::Object {
public:
    explicit Kit(scene::Stage& stage);
    ~Kit() override;

    /// Throws when the thread has none.
    static Kit& current();
    static bool exists();

    const Theme& theme() const { return _theme; }
    /// Also restyles what is on the stage.
    void setTheme(Theme theme);

    PopUpStack& popUps() { return _popUps; }

    /// Takes the focus from whichever input has it.
    void clearFocus();

private:
    friend class Control;
    friend class TextInput;

    struct Waiting {
        core::Ref<Control> control;
        int depth = 0;
    };

    static void restyle(scene::DisplayObject& object);
    void enqueue(Control& control) { _waiting.push_back({control}); }
    void validate();

    core::Ref<scene::Stage> _stage;
    Kit* _outer;
    Theme _theme;
    PopUpStack _popUps;
    core::Ref<TextInput> _focus;
    std::vector<Waiting> _waiting;
};

} // namespace ui
