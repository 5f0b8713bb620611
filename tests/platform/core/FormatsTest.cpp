/*
 * Checks the conversions between text and data: numbers, UTF-8, JSON and form fields. Junk in
 * numbers, UTF-8 and forms is tolerated and turns into NaN, replacement characters or literal
 * text, whereas damaged JSON throws. Value sits between them, since parsed data of an unexpected
 * shape can be read with fallbacks.
 */
#include "platform/core/Form.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <gmock/gmock.h>

namespace core {

TEST(Numbers, ReadTextsLeniently)
{
    // Results are compared as texts because NaN is not equal to itself. The readers differ in
    // where they stop: for 0x1F, parseFloat ends at the x and gives 0, while the others read
    // hexadecimal. toInt wraps at 32 bits, so 4294967295 becomes -1.
    const struct {
        const char* text;
        const char* number;
        const char* leadingFloat;
        const char* leadingInt;
        int asInt;
    } cases[] = {
        {"", "0", "NaN", "NaN", 0},
        {" -12.75 ", "-12.75", "-12.75", "-12", -12},
        {"12px", "NaN", "12", "12", 0},
        {"0x1F", "31", "0", "31", 31},
        {"+.5e1", "5", "5", "NaN", 5},
        {"4294967295", "4294967295", "4294967295", "4294967295", -1},
        {"1e999", "Infinity", "Infinity", "1", 0},
        {"1e-7", "1e-7", "1e-7", "1", 0},
        {"nan", "NaN", "NaN", "NaN", 0},
        {"--1", "NaN", "NaN", "NaN", 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(toText(toNumber(expected.text)), expected.number);
        EXPECT_EQ(toText(parseFloat(expected.text)), expected.leadingFloat);
        EXPECT_EQ(toText(parseInt(expected.text)), expected.leadingInt);
        EXPECT_EQ(toInt(expected.text), expected.asInt);
    }
    EXPECT_EQ(toUint(parseInt("f0f0F0F0", 16)), 0xF0F0F0F0);
}

TEST(Text, MalformedUtf8IsReplaced)
{
    EXPECT_EQ(encodeUtf8(decodeUtf8("Kōhaku 鯉 🐟")), "Kōhaku 鯉 🐟");
    // One replacement stands for each bad byte: two for the overlong C0 80, three for the encoded
    // surrogate and one for the sequence cut off at the end.
    EXPECT_EQ(decodeUtf8("a\xC0\x80z\xED\xA0\x80\xE9"), U"a\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(Json, RoundTripsInKeyOrder)
{
    const char* text = R"({"z":[1,2.5,null,true,{}],"a":"\"鯉\"\n\u0001","big":1700000000123})";
    EXPECT_EQ(toJson(parseJson(text)), text);
    // A repeated key keeps its first place but takes its last value.
    EXPECT_EQ(toJson(parseJson(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
}

TEST(Json, DamageIsAnErrorThatNamesTheSource)
{
    // The deep nesting has to end in an error too, rather than use up the stack.
    for (const std::string& text : {std::string(R"({"a":)"), std::string(), std::string(100'000, '[')})
        EXPECT_THAT([&] { parseJson(text, "Pond.json"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Pond.json")));
}

TEST(Value, ReadsAnyShapeWithoutFailing)
{
    const Value data = parseJson(R"({"prey":[{"xp":"12"}],"name":5})");
    EXPECT_EQ(data["prey"][0]["xp"].toInt(), 12);
    // A lookup that misses gives an empty value that can be indexed further, so only the final
    // conversion needs a fallback.
    EXPECT_EQ(data["prey"][9]["xp"].toInt(3), 3);
    EXPECT_EQ(data["name"]["first"][0].toText("none"), "none");
    EXPECT_TRUE(data["name"].items().empty());
}

TEST(Form, RepeatedKeysAreListsAndJunkIsKept)
{
    const Value form = decodeForm("a=1&b=x+y%26%C5%8D&a=2&a=3&&flag&bad=%zz%4");
    EXPECT_EQ(toJson(form), R"({"a":["1","2","3"],"b":"x y&ō","flag":"","bad":"%zz%4"})");
    // Encoding is no exact inverse: equal keys are gathered, a space becomes %20 instead of a
    // plus, and stray percent signs are escaped.
    EXPECT_EQ(encodeForm(form), "a=1&a=2&a=3&b=x%20y%26%C5%8D&flag=&bad=%25zz%254");
}

} // namespace core
