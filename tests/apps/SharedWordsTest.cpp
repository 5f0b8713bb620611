/*
 * Keeps the server and the rest of the program from each spelling out a word that they ought to
 * share. LiteralsOf reads the string literals from one source, LiteralsBelow collects them for one
 * side of the source tree, and the first test compares the two collections with a list of allowed
 * words. The comparison is of spelling, so an escaped and a raw form of the same text count as
 * different. The scanner knows only as much C++ as it needs, and the second test holds it to that.
 */
#include "platform/core/Files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

using namespace testing;

/// The string literals of a C++ source as they are spelt, escapes and all: neither comments, characters nor the names
/// of included files.
std::vector<std::string> LiteralsOf(std::string_view source)
{
    std::vector<std::string> literals;
    // True if only blanks stand between the start of the line and this place, so an indented
    // directive counts. On the first line there is no line break to find, and the search starts
    // from 0.
    const auto startsLine = [source](std::size_t at) {
        const std::size_t lineEnd = source.rfind('\n', at);
        const std::size_t start = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
        return source.substr(start, at - start).find_first_not_of(" \t") == std::string_view::npos;
    };
    // Tells a quote that opens a literal from one inside a word: in 1'000 the mark follows a digit
    // and only separates figures. It also keeps the R at the end of a longer name from being read
    // as a raw string's.
    const auto followsWord = [source](std::size_t at) {
        return at > 0 && (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_');
    };
    // Each turn starts outside any literal or comment and moves past one whole item or a single
    // character. Comments are tested before quotes, so that a quote in a comment opens nothing,
    // and raw strings before plain ones, whose backslash rule does not hold for them.
    for (std::size_t at = 0; at < source.size();) {
        const auto skipTo = [&](std::string_view end) {
            const std::size_t found = source.find(end, at);
            // An end that is missing takes the scan to the end of the source, which finishes the
            // loop.
            at = found == std::string_view::npos ? source.size() : found + end.size();
        };
        const char c = source[at];
        if ((source.substr(at).starts_with("#include") && startsLine(at)) || source.substr(at).starts_with("//")) {
            skipTo("\n");
        } else if (source.substr(at).starts_with("/*")) {
            skipTo("*/");
        } else if (source.substr(at).starts_with("R\"") && !followsWord(at)) {
            const std::size_t open = source.find('(', at);
            // Builds the closing mark from the delimiter between the quote and the parenthesis.
            // For R"x(raw "inner")x" the delimiter is x and the mark )x", so the quotes around
            // inner do not end the literal.
            const std::string end = fmt::format("){}\"", source.substr(at + 2, open - at - 2));
            const std::size_t close = source.find(end, open);
            literals.emplace_back(source.substr(open + 1, close - open - 1));
            at = close + end.size();
        } else if (c == '"' || (c == '\'' && !followsWord(at))) {
            std::size_t end = at + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal.
            while (end < source.size() && source[end] != c)
                end += source[end] == '\\' ? 2 : 1;
            // Character literals are read to their end but not kept. Without that, the quote in
            // '"' would open a string and turn the rest of the source inside out.
            if (c == '"')
                literals.emplace_back(source.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            ++at;
        }
    }
    return literals;
}

/// Each literal of the server's sources, or of all the others, with the files that spell it.
std::map<std::string, std::set<std::string>> LiteralsBelow(const core::Path& root, bool server)
{
    std::map<std::string, std::set<std::string>> found;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        // The first folder below the root decides the side: server/GameServer.cpp is the server's,
        // platform/core/Json.h is not.
        const core::Path relative = file.path().lexically_relative(root);
        const std::string extension = file.path().extension().string();
        if ((extension != ".h" && extension != ".cpp") || (*relative.begin() == "server") != server)
            continue;
        // The files are kept as a set, so one that spells a word three times is named once.
        for (std::string& literal : LiteralsOf(core::readFile(file.path())))
            found[std::move(literal)].insert(relative.string());
    }
    return found;
}

/// The literals that the server and the rest of the program both spell, each with a different meaning on each side.
/// Any other word of the two is defined once where both build, so that neither can slip.
const std::map<std::string_view, std::string_view> WORDS_OF_ANOTHER_MEANING = {
    {"", "the empty text"},
    {".", "a text's own full stop: a secret has none, a version and a file name do"},
    {"0", "a figure"},
    {".png", "the pictures' file type, which the server serves and the game loads from its assets"},
    {"1", "a figure, and a truth in the server's database"},
    {":", "between a host and a port, and other texts' own"},
    {"=", "between a form variable and its value, where the server masks them and the form coding writes them"},
    {"POST", "HTTP's method, which the server requires of commands and the social network's API uses"},
    {"[", "around an IPv6 host, and a label's own"},
    {"[]", "an empty JSON list"},
    {"]", "around an IPv6 host, and a label's own"},
    {"agility", "a weight of the server's own data file, and the name of the ability panel's row"},
    {"en", "English's language code: the server's news fall back to its page, the game's texts to its words"},
    {"error", "a field of the error reports that the server stores, and the social network's and the driver's"},
    {"koi", "the kind of id that the server reports as taken twice, and koi as the driver and the catalogue name them"},
    {"link", "the account's link to its client as the server stores it, and a shared story's link"},
    {"news", "the server's folder of news files, and the game's news screen"},
    {"pearl", "a weight of the server's own data file, and a word for the player"},
    {"socialId", "a key of the server's account files, and a setting of the local social network"},
    {"speed", "a weight of the server's own data file, and the name of the ability panel's row and of a particle's"},
    {"u", "the start of a player's uid, and an HTML tag"},
    {"{}", "a format of one value"},
    {"{}{}", "a format of two values one after the other"},
    {"|", "between a receipt's store and its transaction in the server's books, and other texts' own"},
};

TEST(SharedWords, TheServerAndTheGameSpellOnlyWordsOfAnotherMeaningOnEachSide)
{
    const core::Path sources = core::Path(VESSA_SOURCE) / "src";
    const auto server = LiteralsBelow(sources, true), game = LiteralsBelow(sources, false);
    std::set<std::string_view> shared;
    for (const auto& [literal, files] : server)
        if (const auto other = game.find(literal); other != game.end()) {
            // The set holds views of the keys of the server's map, which lives to the end of the
            // test.
            shared.insert(literal);
            // An expectation and not an assertion, so that one run reports all the offending words
            // with their files.
            EXPECT_TRUE(WORDS_OF_ANOTHER_MEANING.contains(literal)) << fmt::format(
                "\"{}\" is spelt by {} and by {}", literal, fmt::join(files, ", "), fmt::join(other->second, ", "));
        }
    // The other direction: an entry that the two sides no longer share must leave the list, or it
    // would quietly excuse a later clash.
    for (const auto& [word, meanings] : WORDS_OF_ANOTHER_MEANING)
        EXPECT_TRUE(shared.contains(word)) << "\"" << word << "\" is no longer spelt by both; " << meanings;
}

TEST(SharedWords, LiteralsAreFoundInCodeAndNotInComments)
{
    // The outer delimiter is "code", because the sample holds a raw string of its own that closes
    // with another one.
    const std::string_view source = R"code(#include "left/Out.h"
// "commented"
/* "blocked" */ const char* a = "kept", * b = "with \" quote";
char c = '"'; int d = 1'000; auto e = R"x(raw "inner")x";
  #include "indented.h"
)code";
    // Three literals are left. The escaped quote keeps its backslash, because literals are given
    // as they are spelt.
    EXPECT_THAT(LiteralsOf(source), ElementsAre("kept", R"(with \" quote)", R"(raw "inner")"));
}

} // namespace
