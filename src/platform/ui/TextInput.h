#pragma once

#include "platform/core/Timer.h"
#include "platform/host/DeviceEvents.h"
#include "platform/scene/Quad.h"
#include "platform/ui/TapTracker.h"
#include "platform/ui/TextView.h"

namespace ui {

/// A field that the keyboard types into. A tap gives it the focus; the back key, a touch elsewhere or a new pop-up
/// takes that away. It dispatches `CHANGE`, `ENTER` and `FOCUS_OUT`.
class TextInput final : public Control {
public:
    static constexpr std::string_view SEARCH_STYLE = "search-text-input";

    explicit TextInput(std::string_view styleName = {});

    const std::string& text() const { return _text; }
    /// The limits below bind only what is typed.
    void setText(std::string text);
    /// Shown while there is no text.
    void setPrompt(std::string prompt) { _prompt = std::move(prompt); }
    std::string shownText() const override { return _text.empty() ? *_prompt : _text; }

    void setMaxChars(std::size_t count) { _maxChars = count; }
    /// The characters and ranges that can be typed, as in "0-9 a-z".
    void setRestriction(std::string_view allowed);

    bool hasFocus() const { return _session != nullptr; }
    void setFocus();
    void clearFocus();

    /// Lines wrap, and the enter key begins a new one.
    void setMultiline(bool multiline) { _multiline = multiline; }
    void setFormat(host::TextFormat format) { _format = std::move(format); }
    void setPromptColour(scene::Colour colour) { _promptColour = colour; }

private:
    core::Size measure() override;
    void layoutChildren() override;
    void onRemovedFromStage() override;

    void onTap(TapPhase phase);
    void onStageTouch(const scene::TouchEvent& event);
    void onKey(host::KeyEvent& event);
    void endSession();
    void type(std::string_view typed);
    bool allows(char32_t character) const;
    void replace(std::size_t from, std::size_t to, std::string_view replacement);
    void moveCaret(std::size_t offset);
    std::size_t caretAfter(host::Key key);
    const host::TextLayout& layOutText();

    TapTracker _taps;
    /// Clips the text, which moves inside it to keep the caret in sight.
    std::shared_ptr<scene::Sprite> _window;
    std::shared_ptr<TextView> _view;
    std::shared_ptr<scene::Quad> _caretView;
    Styled<std::string> _prompt{*this};
    Styled<bool> _multiline{*this};
    Styled<host::TextFormat> _format{*this};
    Styled<scene::Colour> _promptColour{*this, 0x808080};
    std::string _text;
    std::size_t _caret = 0;
    core::Point _scroll;
    std::optional<std::size_t> _maxChars;
    std::u32string _allowed;
    /// Owns the listeners that last as long as the focus.
    std::shared_ptr<core::Object> _session;
    core::Timer _blink;
};

} // namespace ui
