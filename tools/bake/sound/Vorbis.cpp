/*
 * Turns stereo sound into an Ogg Vorbis file held in memory. Each chunk of frames passes through
 * libvorbis as blocks, then packets, which queue in the Ogg stream until finish() cuts them into
 * pages and appends these to the byte string. The headers go in first, at construction.
 */
#include "bake/sound/Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr float QUALITY = 0.5F;
constexpr std::size_t CHUNK_FRAMES = 4096;
// Fixed rather than random, since the serial is written into each page and the same sound must
// give the same bytes.
constexpr int STREAM_SERIAL = 1;

/// Holds libvorbis's state for the writing of one file.
class Encoder final {
public:
    Encoder()
    {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, 2, SAMPLE_RATE, QUALITY) != 0)
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, STREAM_SERIAL);
        writeHeaders();
    }

    // The libvorbis structs point to one another and own memory, so a copy would free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Clears in reverse order of setup, as the block refers to the state and the state to the
    // info.
    ~Encoder()
    {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    /// Writing no frames ends the stream.
    void write(std::span<const Frame> frames)
    {
        float** channels = vorbis_analysis_buffer(&_state, static_cast<int>(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i)
            for (int side : {0, 1})
                channels[side][i] = frames[i][side];
        vorbis_analysis_wrote(&_state, static_cast<int>(frames.size()));
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet) == 1;)
                ogg_stream_packetin(&_stream, &packet);
        }
    }

    std::string finish()
    {
        write({});
        flushPages();
        // Moves the bytes out, so call this once, after the last write.
        return std::move(_bytes);
    }

private:
    void writeHeaders()
    {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis requires the audio to begin on a fresh page.
        flushPages();
    }

    void flushPages()
    {
        for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info{};
    vorbis_dsp_state _state{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _bytes;
};

} // namespace

std::string encodeVorbis(const Audio& audio)
{
    Encoder encoder;
    // 10000 frames go in as 4096, 4096 and 1808; empty audio skips the loop, as a write of no
    // frames would end the stream early.
    for (std::size_t at = 0; at < audio.size(); at += CHUNK_FRAMES)
        encoder.write(std::span(audio).subspan(at, std::min(CHUNK_FRAMES, audio.size() - at)));
    return encoder.finish();
}

} // namespace bake::sound
