/*
 * Loads Ogg Vorbis sounds and hands out readers over them. `decode` decides by length whether a
 * sound is kept as samples or as compressed bytes, and `load` then exchanges such bytes for the
 * file's path. `open` looks at which of the three a sound holds and picks the matching reader.
 * Every reader keeps its own position, so one sound can play several times at once without shared
 * changing state.
 */
#include "platform/host/Sound.h"

#include "platform/host/OggReader.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace host {

namespace {

/// Decoding costs time at the start and memory for good, which only the shortest sounds, played most often, repay. The
/// rest are decoded as they play, on the sound device's thread.
constexpr double MAX_DECODED_MS = 1'000;

// Walks over samples that the sound owns, without copying them. `_left` is the part still to be
// read and shrinks from the front; `_all` stays whole so that `seek` can go back.
class SampleReader final : public Sound::Reader {
public:
    SampleReader(std::span<const std::int16_t> samples, int channels)
        : _all(samples), _left(samples), _channels(channels)
    {
    }

    std::size_t read(std::span<std::int16_t> samples) override
    {
        const std::size_t count = std::min(samples.size(), _left.size());
        std::ranges::copy(_left.first(count), samples.begin());
        _left = _left.subspan(count);
        return count;
    }

    void seek(std::int64_t frame) override
    {
        // Frames are turned into samples: frame 10 of a stereo sound is sample 20. A frame past
        // the end leaves nothing to read.
        _left = _all.subspan(std::min<std::size_t>(frame * _channels, _all.size()));
    }

private:
    std::span<const std::int16_t> _all;
    std::span<const std::int16_t> _left;
    int _channels;
};

/// Streams a file that it has read whole, so that its sound need not keep the bytes while it is silent.
class FileReader final : public Sound::Reader {
public:
    explicit FileReader(std::string bytes) : _bytes(std::move(bytes)), _reader(_bytes) {}

    std::size_t read(std::span<std::int16_t> samples) override { return _reader.read(samples); }
    void seek(std::int64_t frame) override { _reader.seek(frame); }

private:
    // Must stay above `_reader`, which is constructed from it: members are initialised in the
    // order they are declared.
    std::string _bytes;
    OggReader _reader;
};

// `expected` only sizes the reservation; the loop runs until the reader returns 0, so a wrong
// count does no harm.
std::vector<std::int16_t> readAll(Sound::Reader& reader, std::size_t expected)
{
    std::vector<std::int16_t> samples;
    samples.reserve(expected);
    std::array<std::int16_t, 4096> block;
    while (const std::size_t count = reader.read(block))
        samples.insert(samples.end(), block.begin(), block.begin() + count);
    return samples;
}

} // namespace

std::shared_ptr<const Sound> Sound::load(const core::Path& path)
{
    // Casting `const` away is allowed because `decode` made the object as a plain `Sound`, and
    // nobody else holds it yet.
    auto sound = std::const_pointer_cast<Sound>(decode(core::readFile(path), path));
    if (sound->isStreamed()) {
        // `isStreamed` stays true through `_file` once the bytes are dropped.
        sound->_compressed = {};
        sound->_file = path;
    }
    return sound;
}

std::shared_ptr<const Sound> Sound::decode(std::string bytes, const core::Path& source)
{
    auto sound = std::make_shared<Sound>();
    sound->_name = source.stem().string();
    try {
        OggReader reader(bytes);
        if (!OggReader::isIntact(bytes))
            throw std::runtime_error("it is damaged");
        sound->_channels = reader.channels();
        sound->_rate = reader.rate();
        sound->_frames = reader.frames();
        // `lengthMs` divides the frames by the rate, so both are set first. At 44,100 frames a
        // second, 44,100 frames are exactly 1000 ms and get decoded; one more frame makes the
        // sound streamed.
        if (sound->lengthMs() > MAX_DECODED_MS)
            sound->_compressed = std::move(bytes);
        else
            sound->_samples = readAll(reader, static_cast<std::size_t>(sound->_frames * sound->_channels));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot read the sound " + source.string() + ": " + error.what());
    }
    return sound;
}

std::shared_ptr<const Sound> Sound::fromSamples(std::string name, std::vector<std::int16_t> samples, int channels,
                                                int rate)
{
    // The channel count is tested before it divides, and the rate must be positive because
    // `lengthMs` divides by it. Three samples in stereo are refused, as the last frame would be
    // incomplete.
    if (channels < 1 || channels > 2 || rate < 1 || samples.size() % channels != 0)
        throw std::invalid_argument("the sound " + name + " is neither mono nor stereo");
    auto sound = std::make_shared<Sound>();
    sound->_name = std::move(name);
    sound->_channels = channels;
    sound->_rate = rate;
    // Counted before the samples are moved away.
    sound->_frames = std::ssize(samples) / channels;
    sound->_samples = std::move(samples);
    return sound;
}

std::unique_ptr<Sound::Reader> Sound::open() const
{
    if (!_file.empty()) {
        try {
            return std::make_unique<FileReader>(core::readFile(_file));
        } catch (const std::exception&) {
            // Replaced or removed since it was loaded, as by an update of the game.
            return std::make_unique<SampleReader>(std::span<const std::int16_t>(), _channels);
        }
    }
    // With `_file` ruled out above, this means that compressed bytes are held in memory.
    if (isStreamed())
        return std::make_unique<OggReader>(_compressed);
    return std::make_unique<SampleReader>(_samples, _channels);
}

} // namespace host
