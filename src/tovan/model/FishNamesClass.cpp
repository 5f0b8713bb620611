/*
 * Names a koi by using its three indices to pick texts from fixed tables. The base and spot
 * syllables run together into one word, and the pattern's name follows. Both public methods check
 * their indices before the shared pattern lookup, which relies on that.
 */
#include "tovan/model/FishNamesClass.h"

#include "tovan/model/KoiLook.h"
#include "tovan/model/ModelHost.h"

#include <fmt/format.h>

namespace tovan {

namespace {

constexpr std::string_view ORDINARY_PATTERNS[] = {
    "Sutato",  "Bux",    "Linea",   "Tancho", "Shusui", "Sanke",   "Tobaru", "Baru",   "Kasai",
    "Kitesho", "Kurosu", "Rippuru", "Kōyō",   "Tora",   "Ōkunoha", "Daiya",  "Kimono",
};
// Pattern numbers have a gap: the 17 ordinary ones are 0 to 16 and the 28 collectors' ones are 50
// to 77.
constexpr int FIRST_COLLECTORS_PATTERN = 50;
constexpr std::string_view COLLECTORS_PATTERNS[] = {
    "Asagi", "Orijin", "Boruto",  "Supoto",  "Konrei", "Rokusta", "Dotto",   "Tenshi", "Keiro",  "Uzu",
    "Yūrei", "Hone",   "Tonakai", "Ōmisoka", "Kokoro", "Haru",    "Banī",    "Īsutā",  "Sakura", "Tsukimi",
    "Shima", "Hasu",   "Yajiri",  "Splatto", "Nami",   "Monkī",   "Ashiato", "Reiya",
};
constexpr std::string_view BASE_SYLLABLES[KoiLook::BASES] = {"Shi", "Ki", "Aka", "Ku"};
constexpr std::string_view SPOT_SYLLABLES[KoiLook::SPOTS] = {"shiro", "niro",  "dai",  "kuro",
                                                             "mura",  "hisui", "mido", "ao"};

std::string_view NameOfPattern(int pattern)
{
    // A negative number would pass this test and index before the table, so callers rule it out
    // first.
    if (pattern < std::ssize(ORDINARY_PATTERNS))
        return ORDINARY_PATTERNS[pattern];
    const int collectors = pattern - FIRST_COLLECTORS_PATTERN;
    return collectors >= 0 && collectors < std::ssize(COLLECTORS_PATTERNS) ? COLLECTORS_PATTERNS[collectors] : "???";
}

} // namespace

std::string FishNamesClass::Name(int patternIndex, int baseColourIndex, int spotColourIndex)
{
    const KoiLook look = KoiLook{patternIndex, baseColourIndex, spotColourIndex}.Safe();
    return fmt::format("{}{} {}", BASE_SYLLABLES[look.base], SPOT_SYLLABLES[look.spot], NameOfPattern(look.pattern));
}

std::string FishNamesClass::PatternName(ModelHost& host, int patternIndex)
{
    if (KoiLook{.pattern = patternIndex}.IsValid())
        return std::string(NameOfPattern(patternIndex));
    host.HandleError(fmt::format("Invalid inPatternIndex(= {}) supplied to PatternName()", patternIndex), true);
    return {};
}

} // namespace tovan
