/*
 * Looks up a text's translation, falls back to the English, and then fills in the arguments.
 */
#include "platform/services/local/LocalTexts.h"

#include "platform/services/Services.h"

#include <fmt/format.h>

namespace services {

std::string localText(std::string_view english, std::string_view id, std::initializer_list<std::string_view> arguments)
{
    const auto& translate = Services::current().translate;
    std::string text = translate ? translate(english, id) : std::string(english);
    std::size_t index = 0;
    for (const std::string_view argument : arguments) {
        // Doubled braces stand for single ones, so index 0 searches for "{0:", and "{0:name}"
        // gives way to the first argument.
        const std::size_t start = text.find(fmt::format("{{{}:", index++));
        const std::size_t end = text.find('}', start);
        if (start != std::string::npos && end != std::string::npos)
            text.replace(start, end + 1 - start, argument);
    }
    return text;
}

} // namespace services
