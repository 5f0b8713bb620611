#include "platform/ui/TextInput.h"

#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Kit.h"

namespace ui {

namespace {

constexpr double BLINK_MS = 530;
constexpr double CARET_WIDTH = 1.5;

/// The least change to a scroll position that brings the stretch from `start` to `end` into the room.
double scrolledToShow(double scroll, double start, double end, double room, double content)
{
    scroll = std::min(std::max(scroll, end - room), start);
    return std::max(0.0, std::min(scroll, std::max(content, end) - room));
}

} // namespace

TextInput::TextInput(std::string_view styleName)
    : Control(styleName),
      _taps(*this, {*this, &TextInput::onTap}),
      _window(addChild(scene::make<scene::Sprite>())),
      _view(_window->addChild(scene::make<TextView>())),
      _caretView(_window->addChild(scene::make<scene::Quad>(0, 0)))
{
    setTouchGroup(true);
    _caretView->setVisible(false);
}

void TextInput::setText(std::string text)
{
    // Caret offsets are only good in well-formed text.
    text = core::encodeUtf8(core::decodeUtf8(text));
    if (text != _text)
        replace(0, _text.size(), text);
}

void TextInput::setRestriction(std::string_view allowed)
{
    _allowed = core::decodeUtf8(allowed);
}

void TextInput::setFocus()
{
    if (hasFocus())
        return;
    Kit::current().clearFocus();
    if (isDisposed())
        return;
    Kit::current()._focus = this;
    _session = std::make_shared<core::Object>();
    host::Device& device = host::Device::current();
    device.listen(host::Device::TEXT_INPUT, *_session, [this](const host::TextEvent& event) { type(event.text); });
    device.listen(
        host::Device::KEY_DOWN, *_session, [this](host::KeyEvent& event) { onKey(event); }, TRANSIENT_KEY_PRIORITY);
    scene::Stage::current().listen(TOUCH, *_session, [this](const scene::TouchEvent& event) { onStageTouch(event); });
    device.setTextInputActive(true);
    moveCaret(_text.size());
}

void TextInput::clearFocus()
{
    if (!hasFocus())
        return;
    endSession();
    dispatch(FOCUS_OUT);
}

core::Size TextInput::measure()
{
    return padding().around(layOutText().size());
}

void TextInput::layoutChildren()
{
    const host::TextLayout& layout = layOutText();
    const core::Rect box = contentRect();
    const core::Rect caret = layout.caretRect(_caret);
    _scroll.x = scrolledToShow(_scroll.x, caret.x, caret.x + CARET_WIDTH, box.width, layout.size().width + CARET_WIDTH);
    _scroll.y = *_multiline ? scrolledToShow(_scroll.y, caret.y, caret.bottom(), box.height, layout.size().height) : 0;

    _view->placeIn(box, *_multiline ? Align::Start : Align::Centre);
    if (layout.size().width > box.width)
        _view->setX(box.x);
    _view->setPosition(_view->position() - _scroll);
    _caretView->setOwnSize({CARET_WIDTH, caret.height});
    _caretView->setPosition(_view->position() + core::Point{caret.x, caret.y});
    _caretView->setColour(_format->colour);
    _window->setClipRect(*_multiline ? box.inflated(CARET_WIDTH, 0)
                                     : core::Rect{box.x, 0, box.width + CARET_WIDTH, height()});
}

void TextInput::onRemovedFromStage()
{
    if (hasFocus())
        endSession();
    Control::onRemovedFromStage();
}

void TextInput::onTap(TapPhase phase)
{
    if (phase != TapPhase::Tapped)
        return;
    const core::Point point = _taps.position() - _view->position();
    setFocus();
    if (hasFocus() && !_text.empty())
        moveCaret(layOutText().caretAt(point));
}

void TextInput::onStageTouch(const scene::TouchEvent& event)
{
    if (event.touch.phase == scene::TouchPhase::Began && !contains(&event.touched))
        clearFocus();
}

void TextInput::onKey(host::KeyEvent& event)
{
    event.preventDefault();
    event.stopImmediatePropagation();
    switch (event.key) {
    case host::Key::Back:
    case host::Key::Tab:
        return clearFocus();
    case host::Key::Enter:
        return *_multiline ? type("\n") : dispatch(ENTER);
    case host::Key::Backspace:
        return replace(caretAfter(host::Key::Left), _caret, {});
    case host::Key::Delete:
        return replace(_caret, caretAfter(host::Key::Right), {});
    default:
        return moveCaret(caretAfter(event.key));
    }
}

void TextInput::endSession()
{
    std::exchange(_session, nullptr)->dispose();
    _blink.stop();
    _caretView->setVisible(false);
    if (host::Device::exists())
        host::Device::current().setTextInputActive(false);
}

void TextInput::type(std::string_view typed)
{
    std::u32string characters = core::decodeUtf8(typed);
    std::erase_if(characters, [this](char32_t character) { return !allows(character); });
    if (_maxChars)
        characters = characters.substr(0, *_maxChars - std::min(*_maxChars, core::decodeUtf8(_text).size()));
    replace(_caret, _caret, core::encodeUtf8(characters));
}

bool TextInput::allows(char32_t character) const
{
    if (character < U' ' || character == U'\x7F')
        return character == U'\n' && *_multiline;
    for (std::size_t index = 0; index < _allowed.size(); ++index) {
        const char32_t first = _allowed[index];
        if (index + 2 < _allowed.size() && _allowed[index + 1] == U'-')
            index += 2;
        if (character >= first && character <= _allowed[index])
            return true;
    }
    return _allowed.empty();
}

void TextInput::replace(std::size_t from, std::size_t to, std::string_view replacement)
{
    if (from == to && replacement.empty())
        return;
    _text.replace(from, to - from, replacement);
    moveCaret(from + replacement.size());
    dispatch(CHANGE);
}

void TextInput::moveCaret(std::size_t offset)
{
    _caret = std::min(offset, _text.size());
    invalidate();
    if (!hasFocus())
        return;
    _caretView->setVisible(true);
    _blink.startRepeating(BLINK_MS, {*this, [this] { _caretView->setVisible(!_caretView->isVisible()); }});
}

std::size_t TextInput::caretAfter(host::Key key)
{
    if (_text.empty())
        return 0;
    const host::TextLayout& layout = layOutText();
    const core::Rect caret = layout.caretRect(_caret);
    switch (key) {
    case host::Key::Left:
        return layout.previousCaret(_caret);
    case host::Key::Right:
        return std::min(layout.nextCaret(_caret), _text.size());
    case host::Key::Up:
        return layout.caretAt({caret.x, caret.y - caret.height / 2});
    case host::Key::Down:
        return layout.caretAt({caret.x, caret.bottom() + caret.height / 2});
    case host::Key::Home:
        return 0;
    default:
        return _text.size();
    }
}

const host::TextLayout& TextInput::layOutText()
{
    host::TextFormat format = *_format;
    if (_text.empty())
        format.colour = *_promptColour;
    _view->show({.text = shownText(),
                 .format = format,
                 .wrap = *_multiline,
                 .overflow = _text.empty() ? Overflow::Shrink : Overflow::Visible,
                 .width = _text.empty() || *_multiline ? contentWidthLimit() : std::nullopt});
    return _view->layout();
}

} // namespace ui
