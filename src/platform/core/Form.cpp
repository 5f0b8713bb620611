/*
 * Turns a map into form text and back. Encoding escapes keys and values before it joins them, and
 * decoding splits at "&" and then at the first "=" before it unescapes, so an escaped separator
 * inside a key or value is not mistaken for a real one. The two percent functions work on single
 * bytes and do not check that these form valid UTF-8.
 */
#include "platform/core/Form.h"

#include "platform/core/Text.h"

#include <charconv>
#include <unordered_map>

namespace core {

std::string encodeForm(const Value& variables)
{
    std::vector<std::string> pairs;
    const auto add = [&](std::string_view key, const Value& value) {
        if (!value.isNull())
            pairs.push_back(percentEncode(key) + "=" + percentEncode(value.toText()));
    };
    for (const auto& [key, value] : variables.entries()) {
        if (!value.isList())
            add(key, value);
        for (const Value& item : value.items())
            add(key, item);
    }
    return join(pairs, "&");
}

Value decodeForm(std::string_view text)
{
    Value::Map variables;
    std::unordered_map<std::string, std::size_t> places;
    for (const std::string& pair : split(text, "&")) {
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        // Without "=" the position is npos, and the key is then the whole pair.
        const std::string key = percentDecode(pair.substr(0, equals));
        Value value = equals == pair.npos ? "" : percentDecode(pair.substr(equals + 1));

        // The map's size is the index that a new key is about to get, so keys stay in order of
        // first appearance. In "a=1&a=2&a=3" the second pair turns the text into the list 1, 2 and
        // the third is pushed onto it.
        const auto [place, isNew] = places.try_emplace(key, variables.size());
        if (isNew)
            variables.emplace_back(key, std::move(value));
        else if (Value& earlier = variables[place->second].second; earlier.isList())
            earlier.push(std::move(value));
        else
            earlier = Value::List{earlier, value};
    }
    return variables;
}

std::string percentEncode(std::string_view text)
{
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A char may be negative from 0x80 up. The masks on both halves keep the indices into HEX
        // between 0 and 15, so byte 0xC3 becomes "%C3".
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || contains("-._~", {&c, 1}))
            encoded += c;
        else
            encoded += {'%', HEX[c >> 4 & 0xF], HEX[c & 0xF]};
    }
    return encoded;
}

std::string percentDecode(std::string_view text)
{
    std::string decoded;
    for (; !text.empty(); text.remove_prefix(1)) {
        unsigned char byte = 0;
        // Both digits must be read: for "%4G" from_chars succeeds but stops after the 4, so the
        // "%" is kept as plain text.
        if (text[0] == '%' && text.size() >= 3 &&
            std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3) {
            decoded += static_cast<char>(byte);
            // The loop's own step removes the third character of the escape.
            text.remove_prefix(2);
        } else {
            decoded += text[0] == '+' ? ' ' : text[0];
        }
    }
    return decoded;
}

} // namespace core
