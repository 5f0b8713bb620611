#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake::sound {

/// A way of making notes heard. docs/sound.md explains each setting; times are in seconds.
struct Instrument {
    enum class Kind { Sampled, Struck, Held, Noise };
    struct Partial {
        double ratio = 1;
        double gain = 1;
    };

    Kind kind = Kind::Struck;
    std::vector<Partial> partials;
    double level = 0;
    double pan = 0;
    double wet = 0;
    double cutoff = 0;
    double strum = 0;
    double program = 0;
    double ring = 0;
    double taper = 0;
    double attack = 0.005;
    double decay = 0.2;
    double release = 0.1;
    double glide = 0;
    double glideTime = 0.1;
    double detune = 0;
    double focus = 1;
};

struct Note {
    double start = 0;
    double duration = 0;
    int key = 0;         ///< MIDI numbering: middle C is 60.
    double strength = 1; ///< 0 to 1.
};

/// What one instrument plays in a sound.
struct Voice {
    Instrument instrument;
    std::vector<Note> notes;
};

/// All that is needed to render one sound file, be it a piece of music or an effect.
struct Score {
    std::string name;
    std::vector<Voice> voices;
    double tempo = 60;
    double start = 0;
    double length = 1;
    double fade = 0.1;
    double loudness = -20;
    double window = 0.1;
    bool loop = false;
};

using Instruments = std::map<std::string, Instrument, std::less<>>;

/// Both readers throw an error that names the file and the line at fault.
Instruments readInstruments(const std::filesystem::path& file);
std::vector<Score> readScores(const std::filesystem::path& file, const Instruments& instruments);

} // namespace bake::sound
