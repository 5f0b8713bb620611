/*
 * Writes small scores to a temporary file and checks the notes that the parser reads from them,
 * and that its errors name the right line.
 */
#include "bake/sound/Score.h"

#include "platform/core/Files.h"

#include <gmock/gmock.h>

namespace bake::sound {
namespace {

using testing::FieldsAre;

std::vector<Score> scoresOf(const std::string& text)
{
    const core::TemporaryFolder folder;
    core::replaceFile(folder.path() / "tune.score", text);
    return readScores(folder.path() / "tune.score", {{"koto", {.strum = 0.125}}});
}

TEST(Score, TimesNotesByTempoRestsAndTheLastLength)
{
    // At tempo 120 a beat is half a second. F#4 starts at 1 and lasts 1; the rest takes over its
    // two beats, so the chord starts at 3, and the strum delays A3 by 0.125.
    const auto scores = scoresOf("defaults tempo=120\nsound A start=1 # a remark\nkoto F#4:2 -\n  | f D3+A3:0.5\n");
    EXPECT_THAT(
        scores.at(0).voices.at(0).notes,
        testing::ElementsAre(FieldsAre(1, 1, 66, 0.8), FieldsAre(3, 0.25, 50, 0.95), FieldsAre(3.125, 0.25, 57, 0.95)));
}

TEST(Score, NamesTheLineOfAMistake)
{
    for (const char* line :
         {"koto C4", "koto D", "koto D4:x", "koto D4:-1", "koto D4:3 | E4", "tuba D4", "sound", "sound B colour=3"}) {
        EXPECT_THAT([&] { scoresOf(std::string("sound A\n") + line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("tune.score:2: ")))
            << line;
    }
}

} // namespace
} // namespace bake::sound
