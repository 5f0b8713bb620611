#pragma once

#include "platform/core/Files.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace host {

/// An Ogg Vorbis sound, mono or stereo, ready to be played any number of times at once. One of a second or less is kept
/// decoded; a longer one stays compressed and is decoded as it plays. It never changes, and any thread may load one.
class Sound final {
public:
    /// Gives a sound's samples in order, the channels interleaved.
    class Reader {
    public:
        virtual ~Reader() = default;
        /// Returns how many samples it wrote; 0 at the end.
        virtual std::size_t read(std::span<std::int16_t> samples) = 0;
        virtual void seek(std::int64_t frame) = 0;
    };

    /// Named after the file, without its extension. Throws, naming the file, when it is missing or damaged. A long one
    /// is read again from the file each time it plays, and is silent if the file has gone.
    static std::shared_ptr<const Sound> load(const core::Path& path);
    /// The same for the bytes of the file or URL of that name.
    static std::shared_ptr<const Sound> decode(std::string bytes, const core::Path& source);
    static std::shared_ptr<const Sound> fromSamples(std::string name, std::vector<std::int16_t> samples, int channels,
                                                    int rate);

    const std::string& name() const { return _name; }
    double lengthMs() const { return 1000.0 * static_cast<double>(_frames) / _rate; }
    int channels() const { return _channels; }
    /// Frames a second; a frame is one sample of each channel.
    int rate() const { return _rate; }
    bool isStreamed() const { return !_compressed.empty() || !_file.empty(); }

    /// The sound must outlive its readers.
    std::unique_ptr<Reader> open() const;

private:
    std::string _name;
    int _channels = 1;
    int _rate = 1;
    std::int64_t _frames = 0;
    std::vector<std::int16_t> _samples;
    std::string _compressed;
    core::Path _file;
};

} // namespace host
