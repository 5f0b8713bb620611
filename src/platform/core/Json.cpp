/*
 * Reads JSON into values through the parser's events and writes values out recursively. While
 * parsing, a stack holds one level for each open object or array. A finished value goes into the
 * top level; closing a level makes it a value of the level below, and the outermost one ends up in
 * the result. An event handler that returns false stops the parse, which the parse functions turn
 * into an exception or an empty optional.
 */
#include "platform/core/Json.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <unordered_map>

namespace core {

namespace {

// 64 open levels are accepted and the 65th stops the parse. This also limits how deep write()
// recurses into a parsed value.
constexpr std::size_t DEEPEST_NESTING = 64;

/// Builds a value straight from the parser's events, which keeps the keys in order and the nesting bounded.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ValueBuilder(bool numbersAsTexts = false) : _numbersAsTexts(numbersAsTexts) {}

    Value result;
    std::string error;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override
    {
        return add(_numbersAsTexts ? Value(std::to_string(value)) : Value(value));
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        return add(_numbersAsTexts ? Value(std::to_string(value)) : Value(value));
    }
    bool number_float(number_float_t value, const string_t& text) override
    {
        // The text is the number as it stands in the source. Integers too large for 64 bits arrive
        // here too, so their digits survive when numbers are kept as texts.
        return add(_numbersAsTexts ? Value(text) : Value(value));
    }
    bool string(string_t& value) override { return add(std::move(value)); }
    // JSON text has no binary values; only the library's binary formats raise this event.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }
    // The argument takes over the contents before close() removes the level that held them.
    bool end_object() override { return close(std::move(_open.back().map)); }
    bool end_array() override { return close(std::move(_open.back().list)); }

    bool key(string_t& key) override
    {
        Level& level = _open.back();
        // A new key gets the index just past the end and is then appended; a repeated key gets its
        // earlier index back. So {"a":1,"b":2,"a":3} ends as a = 3, b = 2, in that order.
        level.place = level.places.try_emplace(key, level.map.size()).first->second;
        if (level.place == level.map.size())
            level.map.emplace_back(std::move(key), Value());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& exception) override
    {
        error = exception.what();
        return false;
    }

private:
    // Serves objects and arrays alike: an object fills the map, the places and the current place,
    // an array only the list.
    struct Level {
        Value::List list;
        Value::Map map;
        std::unordered_map<std::string, std::size_t> places;
        std::size_t place = 0;
    };

    bool add(Value value)
    {
        // In an object key() comes before each value, so its map is not empty by now. An empty map
        // therefore means an array.
        if (_open.empty())
            result = std::move(value);
        else if (Level& level = _open.back(); level.map.empty())
            level.list.push_back(std::move(value));
        else
            level.map[level.place].second = std::move(value);
        return true;
    }

    bool open()
    {
        _open.emplace_back();
        // The parser raises no parse_error when a handler refuses, so the message has to be set
        // here.
        if (_open.size() > DEEPEST_NESTING)
            error = "nested too deeply";
        return error.empty();
    }

    bool close(Value value)
    {
        // The level must go first, so that add() sees the enclosing one, or an empty stack for the
        // outermost value.
        _open.pop_back();
        return add(std::move(value));
    }

    bool _numbersAsTexts;
    std::vector<Level> _open;
};

void writeText(std::string_view text, std::string& json)
{
    json += '"';
    // Decoding and encoding again swaps malformed bytes for the replacement character, so the
    // output is valid UTF-8.
    for (const char byte : encodeUtf8(decodeUtf8(text))) {
        if (byte == '"' || byte == '\\')
            json += {'\\', byte};
        else if (byte == '\n')
            json += "\\n";
        else if (static_cast<unsigned char>(byte) < ' ')
            json += fmt::format("\\u{:04x}", int{byte});
        else
            json += byte;
    }
    json += '"';
}

void write(const Value& value, std::string& json)
{
    // The first exchange yields the empty text and later ones the comma, so no comma leads or
    // trails.
    const char* comma = "";
    if (value.isMap()) {
        json += '{';
        for (const auto& [key, member] : value.entries()) {
            // The append yields the string itself, so the comma is in place before writeText adds
            // the key.
            writeText(key, json += std::exchange(comma, ","));
            write(member, json += ':');
        }
        json += '}';
    } else if (value.isList()) {
        json += '[';
        for (const Value& item : value.items())
            write(item, json += std::exchange(comma, ","));
        json += ']';
    } else if (value.isText()) {
        writeText(value.toText(), json);
    } else if (value.isBool()) {
        json += value.toBool() ? "true" : "false";
    } else {
        json += std::isfinite(value.toNumber(NOT_A_NUMBER)) ? value.toText() : "null";
    }
}

} // namespace

Value parseJson(std::string_view text, std::string_view sourceName)
{
    ValueBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder))
        throw std::runtime_error(fmt::format("{} is not valid JSON: {}", sourceName, builder.error));
    // A member is not moved implicitly on return; without the move the whole tree would be copied.
    return std::move(builder.result);
}

std::optional<Value> tryParseJson(std::string_view text)
{
    try {
        // Only runtime errors mean bad text here; others, such as running out of memory, pass
        // through.
        return parseJson(text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<Value> tryParseJsonWithNumberTexts(std::string_view text)
{
    ValueBuilder builder(true);
    if (!nlohmann::json::sax_parse(text, &builder))
        return std::nullopt;
    return std::move(builder.result);
}

std::string toJson(const Value& value)
{
    std::string json;
    write(value, json);
    return json;
}

} // namespace core
