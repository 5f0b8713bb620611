#pragma once

#include "platform/host/Sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace host {

/// Decodes Ogg Vorbis from bytes that outlive it; private to this layer.
class OggReader final : public Sound::Reader {
public:
    /// Throws `std::runtime_error` when the bytes are not one mono or stereo Vorbis stream.
    explicit OggReader(std::string_view bytes);
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader() override { ov_clear(&_file); }

    /// Whether every page is there and has the right checksum, which is known without decoding.
    static bool isIntact(std::string_view bytes);

    int channels() const { return _file.vi->channels; }
    int rate() const { return static_cast<int>(_file.vi->rate); }
    std::int64_t frames() { return ov_pcm_total(&_file, -1); }

    std::size_t read(std::span<std::int16_t> samples) override;
    void seek(std::int64_t frame) override;

private:
    static std::size_t readBytes(void* target, std::size_t size, std::size_t count, void* self);
    static int seekBytes(void* self, ogg_int64_t offset, int whence);

    std::string_view _bytes;
    std::size_t _offset = 0;
    OggVorbis_File _file{};
};

} // namespace host
