/*
 * Decodes the baked Ogg files and measures them as a player would hear them: level, peaks, clicks
 * at the edges and the joins between segments. `baked` turns a file into samples, and `stretch`
 * and `levelOf` pick out and measure a span given in seconds. The last test renders two scores
 * again and compares the bytes with the baked files, so the bake has to run before these tests.
 */
#include "bake/sound/Mixdown.h"
#include "bake/sound/Vorbis.h"
#include "platform/core/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cmath>

namespace bake::sound {
namespace {

const core::Path BAKED = BAKED_AUDIO;

Audio baked(const std::string& name)
{
    OggVorbis_File file;
    if (ov_fopen((BAKED / (name + ".ogg")).c_str(), &file) != 0)
        throw std::runtime_error(name + " is not baked");
    EXPECT_EQ(ov_info(&file, -1)->rate, SAMPLE_RATE);
    Audio audio;
    float** channels = nullptr;
    // The decoder gives at most 4,096 frames at a time, and 0 at the end. An error is negative and
    // is treated as the end too. The buffers belong to the decoder, so the samples are copied out.
    while (const long count = std::max(ov_read_float(&file, &channels, 4096, nullptr), 0L))
        for (long i = 0; i < count; ++i)
            audio.push_back({channels[0][i], channels[1][i]});
    ov_clear(&file);
    return audio;
}

// Both times must lie within the audio; the frame at `to` is left out.
Audio stretch(const Audio& audio, double from, double to)
{
    return {audio.begin() + framesIn(from), audio.begin() + framesIn(to)};
}

double levelOf(const Audio& audio, double from, double to)
{
    return loudnessOf(stretch(audio, from, to), to - from);
}

TEST(BakedSound, NothingClipsClicksOrIsSilent)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BAKED)) {
        const std::string name = entry.path().stem();
        SCOPED_TRACE(name);
        const Audio audio = baked(name);
        EXPECT_LT(peakOf(audio), -1);
        EXPECT_THAT(loudnessOf(audio, 0.1), testing::AllOf(testing::Gt(-28), testing::Lt(-12)));
        // The alarm is meant to loop, so it need not begin and end in silence; its ends are
        // compared in a test of their own.
        if (name != "Qor_SFX_Red") {
            EXPECT_LT(peakOf({audio.front(), audio.back()}), -50);
        }
        ++count;
    }
    // Without this an empty folder would pass.
    EXPECT_GT(count, 0);
}

TEST(BakedSound, SegmentsOfATrackJoinInAnyOrder)
{
    for (const auto& [track, count] : {std::pair{"Menu", 2}, {"Theme", 10}, {"Wooing", 3}}) {
        std::map<std::string, Audio> segments;
        for (int number = 1; number <= count; ++number) {
            const std::string name = fmt::format("{}24_{:02}", track, number);
            const Audio& audio = segments[name] = baked(name);
            ASSERT_EQ(audio.size(), framesIn(25.1)) << name;
            EXPECT_LT(peakOf(stretch(audio, 0, 0.125)), -60) << name << " clicks when it is entered a frame late";
        }
        for (const auto& [firstName, first] : segments) {
            const double level = levelOf(first, 0.1, 24.1);
            EXPECT_NEAR(level, levelOf(segments.begin()->second, 0.1, 24.1), 0.5) << firstName;
            for (const auto& [secondName, second] : segments) {
                SCOPED_TRACE(fmt::format("{} into {}", firstName, secondName));
                // The join lasts 12 seconds: the first segment from its second 18, then the other
                // one laid over it 6 seconds in, at second 24 of the first. The first runs to
                // 25.1, so they overlap for 1.1 seconds.
                Audio join = stretch(first, 18, 25.1);
                join.resize(framesIn(12));
                mixInto(join, second, {1, 1}, framesIn(6));
                EXPECT_NEAR(levelOf(join, 0.1, 6.1), levelOf(join, 6.1, 12), 4);
                // Half-second windows from 5.5 to 7.5 cover the overlap and what follows it.
                for (double at = 5.5; at < 7.5; at += 0.5)
                    EXPECT_GT(levelOf(join, at, at + 0.5), level - 8) << "a hole at " << at;
            }
        }
    }
}

TEST(BakedSound, TheAlarmLoopsWithoutAStep)
{
    const Audio alarm = baked("Qor_SFX_Red");
    for (int side : {0, 1})
        EXPECT_NEAR(alarm.back()[side], alarm.front()[side], 0.003);
}

TEST(BakedSound, RenderingAgainGivesTheSameFile)
{
    // Between them these two use every kind of instrument.
    for (const Score& score : readScores("art/sound/effects.score", readInstruments("art/sound/instruments.txt"))) {
        if (score.name == "Qor_SFX_Hatch" || score.name == "Qor_SFX_BonusSp") {
            // Compared with == inside EXPECT_TRUE, so that a failure does not print the binary
            // contents.
            EXPECT_TRUE(encodeVorbis(mixDown(score)) == core::readFile(BAKED / (score.name + ".ogg"))) << score.name;
        }
    }
}

} // namespace
} // namespace bake::sound
