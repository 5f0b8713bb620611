#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace core {

/// Data whose shape is only known at run time: null, a Boolean, a number, a text, a list, or a map that keeps its keys
/// in the order they were added. Reading never fails: what is missing is null, and a value asked for as another kind is
/// converted leniently, so `data["prey"][3]["xp"].toInt(1)` is safe on any data.
class Value {
public:
    using List = std::vector<Value>;
    using Entry = std::pair<std::string, Value>;
    using Map = std::vector<Entry>;

    Value();
    Value(std::nullptr_t) : Value() {}
    template <class Number>
    requires std::is_arithmetic_v<Number> Value(Number number)
        : _value(static_cast<std::conditional_t<std::same_as<Number, bool>, bool, double>>(number))
    {
    }
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    /// The keys must differ.
    Value(Map map);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool isBool() const { return std::holds_alternative<bool>(_value); }
    bool isNumber() const { return std::holds_alternative<double>(_value); }
    bool isText() const { return std::holds_alternative<std::string>(_value); }
    bool isList() const { return std::holds_alternative<List>(_value); }
    bool isMap() const { return std::holds_alternative<Map>(_value); }

    // The fall-back stands for null.

    /// False for false, 0, NaN and the empty text, and true for all else, including the text "false".
    bool toBool(bool fallback = false) const;
    /// A text is read by `core::toNumber`; a list or a map is NaN.
    double toNumber(double fallback = 0) const;
    std::int32_t toInt(std::int32_t fallback = 0) const;
    std::uint32_t toUint(std::uint32_t fallback = 0) const;
    /// A list or a map gives its JSON.
    std::string toText(std::string_view fallback = "") const;

    /// Empty unless this is a list.
    const List& items() const;
    /// Empty unless this is a map.
    const Map& entries() const;
    /// The number of items or entries.
    std::size_t size() const { return items().size() + entries().size(); }

    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Value* find(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    /// Adds or replaces an entry, first making this a map if it is none. Returns the stored value.
    Value& set(std::string_view key, Value value);
    void erase(std::string_view key);
    /// Appends an item, first making this a list if it is none. Returns the stored value.
    Value& push(Value value);

    /// Maps are equal whatever the order of their keys.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Map> _value;
};

} // namespace core
