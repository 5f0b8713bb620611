/*
 * Checks the sound mixer by asking it for samples and comparing them with values worked out by
 * hand, or by letting the test's clock run and looking at which channels still play. Sounds come
 * from raw samples or from Ogg Vorbis encoded on the spot, whose loudness grows with the position,
 * so that a peak tells where playback stands. Mixed samples hold left and right in turn, two
 * floats to a frame.
 */
#include "platform/host/Mixer.h"

#include "platform/core/Files.h"
#include "support/Frames.h"

#include <gmock/gmock.h>
#include <vorbis/vorbisenc.h>

#include <climits>

namespace {

using host::Mixer;
using host::Sound;

/// A mono tone that grows evenly from silence to half of full scale.
std::string swellingOgg(int seconds)
{
    constexpr int RATE = 8000;
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, RATE, 0.5F);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);

    std::string bytes;
    // Forces out even a page that is not full. The headers are flushed apart from the sound
    // because Vorbis wants audio to begin on a fresh page.
    const auto flush = [&] {
        for (ogg_page page; ogg_stream_flush(&stream, &page);)
            bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream, &header);
    flush();

    const int frames = seconds * RATE;
    float* samples = vorbis_analysis_buffer(&encoder, frames)[0];
    for (int i = 0; i < frames; ++i)
        samples[i] = static_cast<float>(0.5 * i / frames * std::sin(i * 0.2));
    vorbis_analysis_wrote(&encoder, frames);
    // Writing zero samples marks the end of the stream, so that the encoder gives up its last
    // blocks.
    vorbis_analysis_wrote(&encoder, 0);
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1;) {
        vorbis_analysis(&block, &packet);
        ogg_stream_packetin(&stream, &packet);
    }
    flush();

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

struct MixerTest : testing::Test, support::Frames {
    std::vector<float> mix(std::size_t frames)
    {
        std::vector<float> samples(2 * frames);
        mixer.mix(samples);
        return samples;
    }

    Mixer mixer{true};
    core::Object owner;
    /// A second at a quarter of full scale.
    const std::shared_ptr<const Sound> hum = Sound::fromSamples("hum", std::vector<std::int16_t>(100, 8192), 1, 100);
};

TEST_F(MixerTest, ChannelsKeepTheSchedulersTimeWithoutASoundDevice)
{
    mixer.setAudible(false);
    int completions = 0;
    // Each pass starts at 250 ms, so it lasts 750 ms and two last 1500. After 1 s the channel is
    // 250 ms into its second pass, at 500; it completes after 1 + 0.45 + 0.05 s.
    const auto channel = mixer.play(hum, {.startMs = 250, .loops = 2, .onComplete = {owner, [&] { ++completions; }}});
    const auto endless = mixer.play(hum, {.loops = INT_MAX});
    run(1);
    EXPECT_NEAR(channel->positionMs(), 500, 0.01);
    run(0.45);
    EXPECT_EQ(completions, 0);
    run(0.05);
    EXPECT_EQ(completions, 1);

    // INT_MAX passes of one second take about 68 years, so a day later the endless channel is the
    // one still playing.
    step(86'400);
    EXPECT_THAT(mixer.playing(), testing::ElementsAre(endless));
    EXPECT_THAT(mixer.takeStarted(), testing::ElementsAre("hum", "hum"));
    EXPECT_THAT(mixer.takeStarted(), testing::IsEmpty());
}

TEST_F(MixerTest, NoCompletionAfterAStopOrToAnOwnerThatHasGone)
{
    core::Object gone;
    mixer.play(hum, {.onComplete = {owner, [] { FAIL(); }}})->stop();
    mixer.play(hum, {.onComplete = {gone, [] { FAIL(); }}});
    gone.dispose();
    run(2);
    EXPECT_THAT(mixer.playing(), testing::IsEmpty());
}

TEST_F(MixerTest, ChannelsRunOutAndComeFreeAndTheirSumStaysInRange)
{
    for (std::size_t i = 0; i < Mixer::MAX_CHANNELS; ++i)
        ASSERT_TRUE(mixer.play(hum));
    EXPECT_FALSE(mixer.play(hum));
    // Five hums of 0.25 would already add up to 1.25; the band allowed here is about 0.9 to 1.
    EXPECT_THAT(mix(10), testing::Each(testing::FloatNear(0.95F, 0.0501F)));
    run(1);
    EXPECT_TRUE(mixer.play(hum));
}

TEST_F(MixerTest, LoopsJoinWithoutAGapAndSidesStayApart)
{
    const auto sound = Sound::fromSamples("steps", {1, -1, 8192, -8192, 16384, 0}, 2, Mixer::RATE);
    // Starts at the second of three stereo frames, and the second pass returns there too, so the
    // pair 1, -1 is not heard. 8192 of 32768 is 0.25.
    mixer.play(sound, {.startMs = 1000.0 / Mixer::RATE, .loops = 2});
    EXPECT_THAT(mix(5), testing::ElementsAre(0.25, -0.25, 0.5, 0, 0.25, -0.25, 0.5, 0, 0, 0));
}

TEST_F(MixerTest, VolumeChangesAndStopsGlideWithoutAClick)
{
    const auto channel = mixer.play(hum, {.volume = 0.5});
    EXPECT_THAT(mix(100), testing::Each(0.125F));
    channel->setVolume(1);
    const auto rising = mix(100);
    EXPECT_NEAR(rising.front(), 0.125, 0.01);
    EXPECT_NEAR(rising.back(), 0.25, 0.01);
    channel->stop();
    // Index 100 is the left side of frame 50, half-way down a glide from 0.25 to silence over 100
    // frames.
    EXPECT_NEAR(mix(100)[100], 0.125, 0.01);
    EXPECT_THAT(mix(100), testing::Each(0));
}

TEST_F(MixerTest, ShortSoundsAreDecodedAndLongOnesStreamedAndBothStartAnywhere)
{
    for (const int seconds : {1, 2}) {
        const auto sound = Sound::decode(swellingOgg(seconds), "audio/swell.ogg");
        EXPECT_EQ(sound->name(), "swell");
        EXPECT_EQ(sound->lengthMs(), seconds * 1000);
        EXPECT_EQ(sound->isStreamed(), seconds == 2);

        // Starts in the middle, where the tone has grown to 0.25. The second mix asks for half the
        // length again, 1000 frames more than remain, so it reaches the peak of 0.5 and the end.
        mixer.play(sound, {.startMs = seconds * 500.0});
        EXPECT_NEAR(std::ranges::max(mix(1000)), 0.25, 0.02);
        EXPECT_NEAR(std::ranges::max(mix(seconds * Mixer::RATE / 2)), 0.5, 0.03);
        EXPECT_THAT(mix(100), testing::Each(0));
    }
}

TEST_F(MixerTest, ALongSoundFromAFileReadsItAgainAtEachStartAndIsSilentOnceItHasGone)
{
    const core::TemporaryFolder folder;
    const core::Path file = folder.path() / "swell.ogg";
    core::replaceFile(file, swellingOgg(2));
    const auto sound = Sound::load(file);
    ASSERT_TRUE(sound->isStreamed());

    mixer.play(sound);
    EXPECT_NEAR(std::ranges::max(mix(2 * Mixer::RATE)), 0.5, 0.03);
    std::filesystem::remove(file);
    // The sound outlives its file; a start that cannot read it gives silence and no exception.
    mixer.play(sound);
    EXPECT_THAT(mix(1000), testing::Each(0));
}

TEST(SoundTest, ADamagedFileIsNamed)
{
    const std::string ogg = swellingOgg(12);
    std::string flipped = ogg;
    flipped[ogg.size() / 2] ^= 0x55;
    // In turn: empty, not Ogg, cut near the start, cut just before the end, and with bits flipped
    // in the middle, which the checksum of an Ogg page gives away. Decoding itself must throw for
    // each, rather than playback later.
    for (const std::string& bytes :
         {std::string(), std::string("RIFF"), ogg.substr(0, 100), ogg.substr(0, ogg.size() - 50), flipped})
        EXPECT_THAT([&] { Sound::decode(bytes, "audio/swell.ogg"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("audio/swell.ogg")));
}

} // namespace
