// A server that cannot be trusted: its answers, files and news pages mangled at random, or its data files. The game may
// give up on its state, with the error alert and a reload, but it must not crash, and it must come back.

#include "platform/core/Files.h"
#include "platform/core/Form.h"
#include "platform/core/Text.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Kit.h"
#include "support/Accounts.h"
#include "support/HttpConnection.h"
#include "support/Journey.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

#include <random>
#include <regex>

namespace {

using core::Value;
using support::Journey;

/// Values that a careless reader mistakes for numbers, ids or records, or that are only too large.
const std::vector<std::string> HOSTILE = {"",
                                          "-1",
                                          "0",
                                          "2147483648",
                                          "-2147483649",
                                          "99999999999999999999999",
                                          "1e308",
                                          "nan",
                                          "0x7f",
                                          "~",
                                          "|",
                                          "_",
                                          "^",
                                          "~~~~~~~~~~~~",
                                          "1|2|3_4_5",
                                          "[{\"class PondSessionClass\": 1}]",
                                          "{\"a\":[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]}",
                                          "%00\x01\xff\xfe",
                                          std::string(70000, '9'),
                                          "<b><i>&#xFFFFFFFF;"};

/// Mangles bytes of every kind, the same way for the same seed.
class Mangler final {
public:
    explicit Mangler(unsigned seed) : _random(seed) {}

    std::size_t below(std::size_t limit) { return limit ? _random() % limit : 0; }
    const std::string& hostile() { return HOSTILE[below(HOSTILE.size())]; }

    /// Form answers lose keys, and their values or one field of a record go hostile. "result" stays, mostly, so that
    /// the rest is read.
    std::string form(std::string_view body)
    {
        Value variables = core::decodeForm(body);
        std::vector<std::string> keys;
        for (const auto& [key, value] : variables.entries())
            if (key != "result" || below(8) == 0)
                keys.push_back(key);
        if (keys.empty())
            return bytes(body);
        for (std::size_t change = 0, changes = 1 + below(3); change < changes; ++change) {
            const std::string& key = keys[below(keys.size())];
            switch (below(4)) {
            case 0:
                variables.erase(key);
                break;
            case 1:
                variables.set(key, hostile());
                break;
            default:
                variables.set(key, record(variables[key].toText()));
            }
        }
        return core::encodeForm(variables);
    }

    /// One field of a record goes hostile, goes, or comes twice.
    std::string record(const std::string& text)
    {
        for (const char* separator : {"|", "~", "^", "_", ","}) {
            std::vector<std::string> fields = core::split(text, separator);
            if (fields.size() < 2)
                continue;
            const std::size_t at = below(fields.size());
            switch (below(3)) {
            case 0:
                fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 1:
                fields.insert(fields.begin() + static_cast<std::ptrdiff_t>(at), fields[at]);
                break;
            default:
                fields[at] = hostile();
            }
            return core::join(fields, separator);
        }
        return hostile();
    }

    /// Pages, pictures and data files: a cut, a repeat, a hostile insert or a flipped byte.
    std::string bytes(std::string_view original)
    {
        std::string text(original);
        for (std::size_t change = 0, changes = 1 + below(4); change < changes; ++change) {
            const std::size_t at = below(text.size() + 1);
            const std::size_t length = std::min(below(64) + 1, text.size() - at);
            switch (below(5)) {
            case 0:
                text.erase(at, length);
                break;
            case 1:
                text.insert(at, text.substr(at, length));
                break;
            case 2:
                text.insert(at, hostile());
                break;
            case 3:
                text.insert(at, anyOf({"<b><i><u>", "</div></p></body>", "<img src=\"x\" width=\"99999999\">",
                                       "<a href=\"javascript:0\">", "<font size=1e9 color=#zzzzzz>", "\"}]}", "{[\""}));
                break;
            default:
                if (at < text.size())
                    text[at] = static_cast<char>(text[at] ^ (1 << below(8)));
            }
        }
        return text;
    }

    /// Data files that still parse: a few of their values turn into others of any type, or out of range.
    std::string json(std::string_view text)
    {
        Value tree = core::parseJson(text);
        for (std::size_t change = 0, changes = 1 + below(4); change < changes; ++change) {
            std::size_t leaf = below(leaves(tree));
            tree = replaced(tree, leaf);
        }
        return core::toJson(tree);
    }

private:
    static std::size_t leaves(const Value& tree)
    {
        if (!tree.isMap() && !tree.isList())
            return 1;
        std::size_t count = 0;
        for (const auto& [key, value] : tree.entries())
            count += leaves(value);
        for (const Value& item : tree.items())
            count += leaves(item);
        return count;
    }

    /// The tree with its leaf of that number hostile; `leaf` counts down through the leaves.
    Value replaced(const Value& tree, std::size_t& leaf)
    {
        if (!tree.isMap() && !tree.isList()) {
            if (leaf-- != 0)
                return tree;
            const Value values[] = {-1, 0,   1e300,   -2147483649.0, 2147483648.0,
                                    "", "x", Value(), Value::List(), Value::Map()};
            return values[below(std::size(values))];
        }
        Value copy = tree.isMap() ? Value(Value::Map()) : Value(Value::List());
        for (const auto& [key, value] : tree.entries())
            copy.set(key, replaced(value, leaf));
        for (const Value& item : tree.items())
            copy.push(replaced(item, leaf));
        return copy;
    }

    std::string anyOf(const std::vector<std::string>& texts) { return texts[below(texts.size())]; }

    std::mt19937 _random;
};

/// Asks the journey's own server and gives its answer, as the network would have.
host::HttpResponse forward(const host::HttpRequest& request)
{
    std::smatch parts;
    if (!std::regex_match(request.url, parts, std::regex(R"(http://[^/]+:(\d+)(/.*))")))
        return {.outcome = host::HttpOutcome::IoError};
    const support::HttpReply reply =
        support::HttpConnection(core::toInt(parts.str(1)))
            .request(request.method == host::HttpMethod::Post ? "POST" : "GET", parts.str(2), request.body);
    return {.outcome =
                reply.status >= 200 && reply.status < 400 ? host::HttpOutcome::Complete : host::HttpOutcome::IoError,
            .status = reply.status,
            .body = reply.body};
}

const std::string RICH = support::accountWith({{.id = 2}, {.id = 3, .look = {1, 2, 0}}, {.id = 4, .look = {2, 1, 3}}},
                                              R"({"pc": 500, "fishSlots": 6, "dp": 30,
    "eggs": [{"egid": 1, "triggerFishData": "2~0~0~2~2^8^2~1^9^1~0^10^0~3^7^3~450~100~0~1700000000~1-0^0-0^0-0^0-0~0",
              "partnerData": "0~1~1~3~2^8^2~1^9^1~0^10^0~3^7^3~450~100~0~1700000000~1-0^0-0^0-0^0-0~0",
              "created": -600}],
    "inboxData": "ORV__7~1~3~2^8^2~1^9^1~0^10^0~3^7^3~0~100~0~1700000000~1-0^0-0^0-0^0-0_1700000000"})");

/// Taps about the screens, as a curious player would, whatever they show.
void wander(Journey& journey, std::mt19937& random, int actions)
{
    for (int action = 0; action < actions; ++action) {
        const Value seen = journey.attempt("look");
        const Value::List controls = seen["controls"].items();
        const unsigned roll = random() % 10;
        if (roll < 6 && !controls.empty()) {
            const Value& control = controls[random() % controls.size()];
            journey.attempt(fmt::format("tap {} {}", control["x"].toNumber(), control["y"].toNumber()));
        } else if (roll < 8) {
            journey.attempt("key back");
        } else {
            journey.attempt(roll == 8 ? "skip 60" : "tap 285 400");
        }
        journey.attempt("wait 0.5");
    }
}

/// With honest answers again, the game must get back to the pond or a menu, through whatever alerts it shows. A file
/// that stays broken may instead go on offering the reload. Gives whether it came back.
bool expectComesBack(Journey& journey, bool orOffersAReload = false)
{
    for (int glance = 0; glance < 120; ++glance) {
        const auto shown = ui::Kit::current().popUps().shown();
        const auto* alert = shown.empty() ? nullptr : dynamic_cast<ui::Alert*>(shown.back().get());
        const tovan::RootClass& root = tovan::AppClass::Obj->RootInstance();
        if (!alert && shown.empty() && journey.game().GameData().IsLoaded() && !root.IsLoading())
            return true;
        if (alert && !alert->buttons().empty()) {
            const core::Rect area = alert->buttons().front()->boundsIn(nullptr);
            journey.attempt(fmt::format("tap {} {}", area.x + area.width / 2, area.y + area.height / 2));
        } else if (!shown.empty()) {
            journey.attempt("key back");
        }
        journey.attempt("wait 1");
    }
    const auto shown = ui::Kit::current().popUps().shown();
    const auto* alert = shown.empty() ? nullptr : dynamic_cast<ui::Alert*>(shown.back().get());
    if (orOffersAReload && alert && !alert->buttons().empty())
        return false;
    ADD_FAILURE() << "The game did not come back: " << journey.look()["popups"].toText() << " on " << journey.screen();
    return false;
}

TEST(HostileServer, MangledAnswersFilesAndNewsEndAtWorstInAReload)
{
    int errors = 0;
    for (unsigned seed = 1; seed <= 6 && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Journey journey({.account = RICH, .seed = seed});
        journey.allowAnyError();
        Mangler mangler(seed);
        std::mt19937 random(seed);
        bool mangling = true;
        journey.intercept([&](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
            // A demand to update is obeyed for good, which is no fault of the game's.
            if (!mangling || request.url.ends_with("UpTest.php") || mangler.below(3) == 0)
                return std::nullopt;
            host::HttpResponse response = forward(request);
            response.body = request.url.ends_with(".php") && request.method == host::HttpMethod::Post
                                ? mangler.form(response.body)
                                : mangler.bytes(response.body);
            return response;
        });
        journey.attempt("wait 6");
        wander(journey, random, 60);
        mangling = false;
        journey.restart();
        expectComesBack(journey);
        errors += journey.allowedErrors();
    }
    fmt::print("{} errors reported\n", errors);
}

TEST(HostileServer, MangledDataFilesEndAtWorstInAClearRefusalOrAReload)
{
    int refused = 0, cameBack = 0, reloading = 0;
    for (const char* name : {"ServerData.json", "Neighbours.json", "GemsData.json", "ItemData.json", "PondData.json",
                             "GameServicesData.json", "news/News_en.html"}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(fmt::format("{} mangled with seed {}", name, seed));
            Mangler mangler(seed);
            const std::string original = core::readFile(core::Path("data") / name);
            // Broken syntax, and then values of the wrong kind or out of range in files that still parse.
            const std::string mangled = seed == 1 || !core::Path(name).string().ends_with(".json")
                                            ? mangler.bytes(original)
                                            : mangler.json(original);
            std::optional<Journey> journey;
            try {
                journey.emplace(support::JourneyOptions{.account = RICH, .dataFiles = {{name, mangled}}});
            } catch (const std::exception& refusal) {
                // A server that will not start on such a file says why.
                EXPECT_THAT(refusal.what(), testing::HasSubstr(core::Path(name).filename().string()));
                ++refused;
                continue;
            }
            journey->allowAnyError();
            journey->attempt("wait 6");
            std::mt19937 random(seed);
            wander(*journey, random, 25);
            ++(expectComesBack(*journey, true) ? cameBack : reloading);
        }
    }
    fmt::print("{} refused at the start, {} played on, {} kept offering the reload\n", refused, cameBack, reloading);
}

} // namespace
