/*
 * Tests sound effects, sound groups and the music tracks that game moments switch between, on an
 * offscreen device whose time the tests control. The sounds are silent samples, so the tests judge
 * by the mixer: what plays, at which volume and position. Frame first moves the device's time and
 * then tells the audio about it; Run repeats that at 60 frames a second. Heard reduces the playing
 * channels to a set, which makes two segments of one track at equal volume count as one entry.
 */
#include "lib/audio/AudioClass.h"
#include "platform/core/Random.h"
#include "support/OffscreenDevice.h"

#include <gmock/gmock.h>

#include <set>

namespace lib {
namespace {

using testing::ElementsAre;

struct AudioTest : testing::Test, support::OffscreenDevice {
    AudioTest()
    {
        Register("plop", 1, false);
        const std::pair<AudioClass::Track, std::vector<std::string>> tracks[] = {
            {AudioClass::TRACK_MENU, {"menu1", "menu2"}},
            {AudioClass::TRACK_POND, {"pond1", "pond2", "pond3"}},
            {AudioClass::TRACK_WOO_, {"woo_1", "woo_2"}}};
        for (const auto& [track, segments] : tracks) {
            for (const std::string& id : segments)
                Register(id, 25.1, true);
            audio.AddTrack(track, segments);
        }
        audio.SetSoundOn(true);
        audio.SetMusicOn(true);
    }

    void Register(const std::string& id, double seconds, bool music)
    {
        // At 100 samples a second, the 25.1 seconds of a music segment are 2510 samples.
        const std::vector<std::int16_t> silence(std::lround(seconds * 100));
        audio.LoadWithSound(host::Sound::fromSamples(id, silence, 1, 100), id, music);
    }

    void Frame(double seconds = 1.0 / 60)
    {
        device.skip(seconds);
        audio.advanceTime(seconds);
    }

    void Run(double seconds)
    {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames)
            Frame();
    }

    /// The first four letters and the volume of whatever is playing.
    std::set<std::pair<std::string, double>> Heard()
    {
        std::set<std::pair<std::string, double>> heard;
        for (const auto& channel : device.mixer().playing())
            heard.emplace(channel->sound().name().substr(0, 4), channel->volume());
        return heard;
    }

    // Declared before audio, whose callback writes into it.
    std::vector<std::string> errors;
    AudioClass audio{[this](const std::string& message, bool) { errors.push_back(message); }};
};

TEST_F(AudioTest, EffectsOverlapContinueAndObeyTheirSwitch)
{
    audio.Play("plop");
    audio.Play("plop", 0, 0, 0.5);
    audio.Play("plop", AudioClass::START_OR_CONTINUE, 0, 0.25);
    // The third call starts no new sound. It sets the volume of both that are playing, as the
    // single entry below shows.
    EXPECT_EQ(device.mixer().playing().size(), 2U);
    EXPECT_THAT(Heard(), ElementsAre(std::pair("plop", 0.25)));

    audio.MusicPlay(AudioClass::GAME_START);
    audio.Play("plop", 0, AudioClass::INFINITE_LOOP);
    Run(2);
    // After 2 seconds the one-second sounds are over and only the endless one is left to stop.
    // Music has its own switch and plays on.
    audio.SetSoundOn(false);
    audio.Play("plop");
    EXPECT_THAT(Heard(), ElementsAre(std::pair("pond", 1)));
}

TEST_F(AudioTest, AMissingSoundIsReportedInALaterFrame)
{
    audio.LoadWithSound(nullptr, "absent");
    audio.SetAudioGroup("button", {"absent"});
    // An unknown group is ignored, while a known group with a missing sound is reported, though
    // not before the next frame.
    audio.PlayAudioGroup("unknown");
    audio.PlayAudioGroup("button");
    EXPECT_THAT(errors, ElementsAre());
    Frame();
    EXPECT_THAT(errors, ElementsAre(testing::StartsWith("MISSING SOUND: absent, ")));
}

TEST_F(AudioTest, SegmentsChainInStepAndNeverRepeat)
{
    audio.MusicPlay(AudioClass::GAME_START);
    Frame(0.016);
    // A segment begins 110 ms in, so after a frame of 16 ms it stands at 126.
    EXPECT_NEAR(device.mixer().playing().at(0)->positionMs(), 126, 0.01);

    // A new segment starts every 24 seconds, so this makes ten more after the first. The eleventh
    // has then played for 12 seconds: 12000 + 16 + 110 = 12126 ms.
    Run(10 * 24 + 12);
    const std::vector<std::string> started = device.mixer().takeStarted();
    EXPECT_EQ(started.size(), 11U);
    // The same segment never follows itself directly, though it may come back later.
    EXPECT_EQ(std::ranges::adjacent_find(started), started.end());
    ASSERT_EQ(device.mixer().playing().size(), 1U);
    EXPECT_NEAR(device.mixer().playing()[0]->positionMs(), 12126, 2.1);
}

TEST_F(AudioTest, ResumingReturnsToWhatThePondWasPlaying)
{
    const auto heardAfter = [&](AudioClass::Trigger trigger) {
        audio.MusicPlay(trigger);
        // The change from one track to the next is over within this time, so only one of them is
        // left to hear.
        Run(1.1);
        return Heard().empty() ? "" : Heard().begin()->first;
    };
    EXPECT_EQ(heardAfter(AudioClass::WOOING_START), "woo_");
    EXPECT_EQ(heardAfter(AudioClass::POND_PAUSE), "menu");
    EXPECT_EQ(heardAfter(AudioClass::POND_RESUME), "woo_");
    EXPECT_EQ(heardAfter(AudioClass::MATING_START), "");
    EXPECT_EQ(heardAfter(AudioClass::POND_PAUSE), "menu");
    // Mating plays no music, and that silence is returned to just as a track would be.
    EXPECT_EQ(heardAfter(AudioClass::POND_RESUME), "");
}

TEST_F(AudioTest, TenMinutesOfTriggersAndStallsAlwaysEndOnTheOneTrackThatIsDue)
{
    // Each of these triggers leads to the same track whatever came before, unlike POND_RESUME. A
    // null track stands for silence.
    const std::pair<AudioClass::Trigger, const char*> moments[] = {{AudioClass::GAME_START, "pond"},
                                                                   {AudioClass::POND_PAUSE, "menu"},
                                                                   {AudioClass::WOOING_START, "woo_"},
                                                                   {AudioClass::HATCH_START, nullptr}};
    // The fixed seed makes a failure repeatable.
    core::Random random(5);
    while (device.scheduler().elapsedMs() < 600'000) {
        const char* due = nullptr;
        for (int triggers = random.integer(1, 4); triggers > 0; --triggers) {
            const auto& [trigger, track] = moments[random.integer(0, 3)];
            audio.MusicPlay(trigger);
            due = track;
            // Waits of up to 0.9 seconds let the next trigger arrive while the last change is
            // still under way.
            Run(random.between(0, 0.9));
        }
        if (random.chance(0.2)) {
            // Switching the music off and on must bring back the track that is due, or the
            // silence.
            audio.SetMusicOn(false);
            audio.SetMusicOn(true);
        }
        Run(1.05);

        for (int frame = 0; frame < 120; ++frame) {
            // About one frame in 250 is a stall of 1 to 12 seconds, after which the track must
            // still be the only one, at full volume.
            Frame(random.chance(0.004) ? random.between(1, 12) : 1.0 / 60);
            if (due)
                ASSERT_THAT(Heard(), ElementsAre(std::pair(due, 1))) << device.scheduler().elapsedMs();
            else
                ASSERT_THAT(Heard(), ElementsAre()) << device.scheduler().elapsedMs();
        }
    }
}

} // namespace
} // namespace lib
