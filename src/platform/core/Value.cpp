/*
 * Holds one of six kinds of data in a variant and converts between them on reading. The index
 * operators, items and entries answer with shared empty objects when the kind, key or index does
 * not fit, so lookups can be chained. Writing through set or push instead replaces data of another
 * kind by a new map or list. Maps are vectors searched from the front, so a lookup slows as
 * entries are added.
 */
#include "platform/core/Value.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// One constant for each type, with static lifetime, so that references to it can be returned.
template <class T>
const T& empty()
{
    static const T nothing;
    return nothing;
}

} // namespace

Value::Value() = default;
Value::Value(const char* text) : _value(std::string(text)) {}
Value::Value(std::string_view text) : _value(std::string(text)) {}
Value::Value(std::string text) : _value(std::move(text)) {}
Value::Value(List list) : _value(std::move(list)) {}
Value::Value(Map map) : _value(std::move(map)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// The by-value parameter is complete before the old content goes, so a value can be assigned one
// of its own items.
Value& Value::operator=(Value other) noexcept
{
    _value = std::move(other._value);
    return *this;
}

bool Value::toBool(bool fallback) const
{
    if (isText())
        return !std::get<std::string>(_value).empty();
    // NaN fails the comparison and so counts as false. Null passes the fall-back through toNumber
    // as 1 or 0.
    return isList() || isMap() || std::abs(toNumber(fallback)) > 0;
}

double Value::toNumber(double fallback) const
{
    if (isNumber())
        return std::get<double>(_value);
    if (isBool())
        return std::get<bool>(_value);
    if (isText())
        return core::toNumber(std::get<std::string>(_value));
    return isNull() ? fallback : NOT_A_NUMBER;
}

std::int32_t Value::toInt(std::int32_t fallback) const
{
    return core::toInt(toNumber(fallback));
}

std::uint32_t Value::toUint(std::uint32_t fallback) const
{
    return core::toUint(toNumber(fallback));
}

std::string Value::toText(std::string_view fallback) const
{
    if (isText())
        return std::get<std::string>(_value);
    if (isNumber())
        return core::toText(toNumber());
    // Booleans are written by toJson as well.
    return isNull() ? std::string(fallback) : toJson(*this);
}

const Value::List& Value::items() const
{
    return isList() ? std::get<List>(_value) : empty<List>();
}

const Value::Map& Value::entries() const
{
    return isMap() ? std::get<Map>(_value) : empty<Map>();
}

const Value* Value::find(std::string_view key) const
{
    const auto entry = std::ranges::find(entries(), key, &Entry::first);
    return entry == entries().end() ? nullptr : &entry->second;
}

const Value& Value::operator[](std::string_view key) const
{
    const Value* value = find(key);
    return value ? *value : empty<Value>();
}

const Value& Value::operator[](std::size_t index) const
{
    return index < items().size() ? items()[index] : empty<Value>();
}

// The returned reference holds only until the map next grows or loses entries, since the vector
// may move them.
Value& Value::set(std::string_view key, Value value)
{
    Map& map = isMap() ? std::get<Map>(_value) : _value.emplace<Map>();
    const auto entry = std::ranges::find(map, key, &Entry::first);
    return entry == map.end() ? map.emplace_back(key, std::move(value)).second : entry->second = std::move(value);
}

void Value::erase(std::string_view key)
{
    if (isMap())
        std::erase_if(std::get<Map>(_value), [key](const Entry& entry) { return entry.first == key; });
}

Value& Value::push(Value value)
{
    List& list = isList() ? std::get<List>(_value) : _value.emplace<List>();
    return list.emplace_back(std::move(value));
}

bool Value::operator==(const Value& other) const
{
    // Here the kinds must match too: the number 1 differs from true.
    if (!isMap() || !other.isMap())
        return _value == other._value;
    // As keys differ within a map and the sizes match, looking up one side's entries in the other
    // is enough.
    return size() == other.size() && std::ranges::all_of(entries(), [&](const Entry& entry) {
               const Value* theirs = other.find(entry.first);
               return theirs && *theirs == entry.second;
           });
}

} // namespace core
