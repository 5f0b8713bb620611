/*
 * Ties the device to the desktop's text input, clipboard and link opener through SDL. Without a
 * window the clipboard is a private string and no link is handed to the desktop, though it is
 * still noted.
 */
#include "platform/core/Text.h"
#include "platform/host/Device.h"

#include <SDL.h>

namespace host {

void Device::setTextInputActive(bool active)
{
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::string Device::clipboardText() const
{
    if (!hasWindow())
        return _privateClipboard;
    // SDL's copy must be freed with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::setClipboardText(const std::string& text)
{
    if (hasWindow())
        SDL_SetClipboardText(text.c_str());
    else
        _privateClipboard = text;
}

bool Device::canOpenLink(std::string_view url) const
{
    const std::string link = core::asciiLower(url);
    const bool isPrintable = std::ranges::none_of(link, [](unsigned char c) { return c < ' '; });
    return isPrintable && (link.starts_with("http://") || link.starts_with("https://") || link.starts_with("mailto:"));
}

bool Device::openLink(const std::string& url)
{
    // The scheme check comes first, so a refused link never reaches SDL; it is still noted, with
    // `opened` false.
    const bool opened = canOpenLink(url) && (!hasWindow() || SDL_OpenURL(url.c_str()) == 0);
    _outbox.write("links", core::Value::Map{{"url", url}, {"opened", opened}});
    return opened;
}

} // namespace host
