/*
 * Lets the Vorbis library read from memory through callbacks that work on _bytes and _offset, and
 * gives out 16-bit samples. The library holds a pointer to the reader itself, and no close
 * callback is given because the bytes belong to someone else.
 */
#include "platform/host/OggReader.h"

#include <algorithm>
#include <stdexcept>

namespace host {

namespace {

constexpr long MAX_RATE = 192'000;

} // namespace

OggReader::OggReader(std::string_view bytes) : _bytes(bytes)
{
    const auto tell = [](void* self) { return static_cast<long>(static_cast<OggReader*>(self)->_offset); };
    if (ov_open_callbacks(this, &_file, nullptr, 0, {readBytes, seekBytes, nullptr, tell}) != 0)
        throw std::runtime_error("it is not Ogg Vorbis");
    // The destructor does not run when a constructor throws, so the opened file is cleared by
    // hand.
    if (ov_streams(&_file) != 1 || channels() > 2 || _file.vi->rate > MAX_RATE) {
        ov_clear(&_file);
        throw std::runtime_error("it is not one mono or stereo stream");
    }
}

// Pages must come out with valid checksums, be numbered 0, 1, 2 and so on, and reach the one
// marked as the last; a gap, damage or a missing end gives false.
bool OggReader::isIntact(std::string_view bytes)
{
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const long size = static_cast<long>(bytes.size());
    if (char* buffer = ogg_sync_buffer(&sync, size)) {
        bytes.copy(buffer, bytes.size());
        ogg_sync_wrote(&sync, size);
    }
    ogg_page page;
    bool ended = false;
    for (long number = 0; !ended && ogg_sync_pageout(&sync, &page) == 1 && ogg_page_pageno(&page) == number; ++number)
        ended = ogg_page_eos(&page);
    ogg_sync_clear(&sync);
    return ended;
}

// Counts single samples, not frames: 4096 bytes are 2048 samples, or 1024 stereo frames. One call
// may fill only part of the span, and an error gives 0, just as the end does.
std::size_t OggReader::read(std::span<std::int16_t> samples)
{
    constexpr int LITTLE_ENDIAN_BYTES = 0;
    constexpr int SIGNED = 1;
    const long bytes = ov_read(&_file, reinterpret_cast<char*>(samples.data()), static_cast<int>(samples.size_bytes()),
                               LITTLE_ENDIAN_BYTES, sizeof(std::int16_t), SIGNED, nullptr);
    return std::max(0L, bytes) / sizeof(std::int16_t);
}

void OggReader::seek(std::int64_t frame)
{
    ov_pcm_seek(&_file, std::min(frame, frames()));
}

std::size_t OggReader::readBytes(void* target, std::size_t size, std::size_t count, void* self)
{
    auto& reader = *static_cast<OggReader*>(self);
    const std::size_t copied = reader._bytes.copy(static_cast<char*>(target), size * count, reader._offset);
    reader._offset += copied;
    return copied / size;
}

int OggReader::seekBytes(void* self, ogg_int64_t offset, int whence)
{
    auto& reader = *static_cast<OggReader*>(self);
    offset += static_cast<ogg_int64_t>(whence == SEEK_END   ? reader._bytes.size()
                                       : whence == SEEK_CUR ? reader._offset
                                                            : 0);
    // The end itself is allowed, as the library seeks there to find the length. The check also
    // keeps _offset within the range that copy() accepts without throwing.
    if (offset < 0 || offset > std::ssize(reader._bytes))
        return -1;
    reader._offset = offset;
    return 0;
}

} // namespace host
