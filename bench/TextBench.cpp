// A long paragraph laid out with the game in Korean, which keeps words whole, against the same with it in English.
// See docs/performance.md.

#include "platform/core/Text.h"
#include "platform/host/TextLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

/// What the support pop-up's message field holds, near the most that the server keeps.
constexpr std::size_t CHARACTERS = 9'300;
constexpr double ROOM = 500;
constexpr int RUNS = 9;
constexpr double MOST_RATIO = 1.5;

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc > 1) {
        fmt::print("usage: text-bench    prints the cost of a long Korean paragraph against English\n");
        return std::string_view(argv[1]) == "--help" ? 0 : 2;
    }
    std::u32string words;
    while (words.size() < CHARACTERS)
        words += U"가나다라마바사아자 ";
    words.resize(CHARACTERS);
    const std::string text = core::encodeUtf8(words);

    // In turns, so that a change of load falls on both.
    std::vector<double> korean, english;
    for (int run = 0; run < RUNS; ++run)
        for (const auto& [language, times] : {std::pair{"ko", &korean}, std::pair{"en", &english}}) {
            host::TextLayout::setLanguage(language);
            const double start = threadSeconds();
            const host::TextLayout layout(text, {.size = 18}, {.width = ROOM, .wrap = true});
            times->push_back(threadSeconds() - start);
            if (layout.lineCount() < 2)
                throw std::runtime_error("the paragraph did not wrap");
        }
    const double ratio = median(korean) / median(english);
    fmt::print("A paragraph of {} characters of Korean words, {} units wide, with the game in Korean and in English\n",
               CHARACTERS, ROOM);
    fmt::print("  {:<28} {:7.2f} {:<10} at most {:<5} {}   ({:.1f} against {:.1f} ms of CPU)\n",
               "Korean against English", ratio, "x", MOST_RATIO, ratio <= MOST_RATIO ? "met" : "MISSED",
               median(korean) * 1000, median(english) * 1000);
} catch (const std::exception& error) {
    fmt::print(stderr, "text-bench: {}\n", error.what());
    return 1;
}
