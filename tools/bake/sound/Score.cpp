/*
 * Parses the text files of instruments and sounds into the structures that get rendered.
 * forEachStatement splits a file into statements and passes each one's words to a reader, which
 * looks names up in tables and fills in an instrument, a score's settings or a voice. Helpers
 * throw bare messages, to which forEachStatement adds file and line. Order matters in a score
 * file: defaults reach only the sounds after them, and notes join the latest sound.
 */
#include "bake/sound/Score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

namespace bake::sound {
namespace {

using Words = std::span<const std::string>;
// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

constexpr double BEATS_PER_BAR = 4;

const Table<Instrument::Kind> KINDS = {{"sampled", Instrument::Kind::Sampled},
                                       {"struck", Instrument::Kind::Struck},
                                       {"held", Instrument::Kind::Held},
                                       {"noise", Instrument::Kind::Noise}};
// Pointers to members let one assignment serve every setting. They must share a type, so even the
// program number is a double.
const Table<double Instrument::*> INSTRUMENT_SETTINGS = {
    {"level", &Instrument::level},         {"pan", &Instrument::pan},         {"wet", &Instrument::wet},
    {"cutoff", &Instrument::cutoff},       {"strum", &Instrument::strum},     {"program", &Instrument::program},
    {"ring", &Instrument::ring},           {"taper", &Instrument::taper},     {"attack", &Instrument::attack},
    {"decay", &Instrument::decay},         {"release", &Instrument::release}, {"glide", &Instrument::glide},
    {"glideTime", &Instrument::glideTime}, {"detune", &Instrument::detune},   {"focus", &Instrument::focus}};
const Table<double Score::*> SCORE_SETTINGS = {{"tempo", &Score::tempo},       {"start", &Score::start},
                                               {"length", &Score::length},     {"fade", &Score::fade},
                                               {"loudness", &Score::loudness}, {"window", &Score::window}};
const Table<double> DYNAMICS = {{"p", 0.55}, {"mp", 0.68}, {"mf", 0.8}, {"f", 0.95}};
// Any sound may be heard over any other, so all keep to one pentatonic scale.
const Table<int> SCALE = {{"D", 2}, {"E", 4}, {"F#", 6}, {"A", 9}, {"B", 11}};

// The last argument carries its own article, since it completes the message "'x' is not ...". The
// result refers into the table.
template <class T>
const T& lookUp(const Table<T>& table, std::string_view name, std::string_view what)
{
    const auto found = table.find(name);
    if (found == table.end())
        throw std::runtime_error(fmt::format("'{}' is not {}", name, what));
    return found->second;
}

double numberIn(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "1.5x" and an empty text are both rejected.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    return number;
}

double beatsIn(std::string_view text)
{
    const double beats = numberIn(text);
    // Written as a negation so that NaN, which from_chars accepts, is refused too.
    if (!(beats > 0))
        throw std::runtime_error(fmt::format("'{}' is not a length", text));
    return beats;
}

/// What stands before and after the first separator.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator)
{
    // Without a separator the first part is the whole text and the second is empty.
    const auto at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

// A separator at the end adds nothing, but two in a row give an empty item: "a,,b" has three
// items, "a," one.
std::vector<std::string> listIn(std::string_view text, char separator)
{
    std::vector<std::string> items;
    for (; !text.empty(); text = cut(text, separator).second)
        items.emplace_back(cut(text, separator).first);
    return items;
}

int keyOf(std::string_view pitch)
{
    // Without a digit the octave is empty and numberIn reports it. Passing npos to substr would
    // throw an out_of_range, which forEachStatement does not catch.
    const auto octave = std::min(pitch.find_first_of("0123456789"), pitch.size());
    const int step = lookUp(SCALE, pitch.substr(0, octave), "a note of the scale");
    // A4 gives 9 + 12 * (4 + 1) = 69, the MIDI key of concert pitch.
    return step + 12 * (static_cast<int>(numberIn(pitch.substr(octave))) + 1);
}

/// Hands over the words of each statement: a line and the indented lines after it, without comments.
void forEachStatement(const std::filesystem::path& file, const std::function<void(Words)>& read)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    // Keyed by the line on which a statement begins, which keeps file order and gives errors their
    // line number.
    std::map<int, std::vector<std::string>> statements;
    int first = 1;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Only a leading space continues a statement; a blank line ends one.
        if (!line.starts_with(' '))
            first = number;
        std::istringstream words(line);
        // A comment must start a word, so the sharp in "F#4" survives. Lines without words add no
        // entry, hence no statement is empty below.
        for (std::string word; words >> word && !word.starts_with('#');)
            statements[first].push_back(word);
    }
    for (const auto& [number, words] : statements) {
        try {
            // The readers rely on this check when they take the first two words unchecked.
            if (words.size() < 2)
                throw std::runtime_error(fmt::format("something must follow '{}'", words[0]));
            read(words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
}

Instrument instrumentFrom(Words words)
{
    Instrument instrument{.kind = lookUp(KINDS, words[0], "a kind of instrument")};
    for (const std::string& word : words.subspan(1)) {
        const auto [name, value] = cut(word, '=');
        // Partials are a list of ratio:gain pairs, as in "1:1,2:0.5", so they can't go through the
        // table of plain numbers.
        if (name == "partials")
            for (const std::string& partial : listIn(value, ','))
                instrument.partials.push_back({numberIn(cut(partial, ':').first), numberIn(cut(partial, ':').second)});
        else
            instrument.*lookUp(INSTRUMENT_SETTINGS, name, "a setting of an instrument") = numberIn(value);
    }
    return instrument;
}

void applySettings(Score& score, Words words)
{
    for (const std::string& word : words) {
        const auto [name, value] = cut(word, '=');
        // The one setting without a value, so it is caught before the table lookup.
        if (word == "loop")
            score.loop = true;
        else
            score.*lookUp(SCORE_SETTINGS, name, "a setting of a sound") = numberIn(value);
    }
}

void repeatUntil(std::vector<Note>& notes, double period, double end)
{
    // The list grows as it is walked, so copies are copied in turn. Starts of 0 and 1 with a
    // period of 4 and an end of 10 add 4, 5, 8 and 9. The period must be above zero, or this would
    // not end.
    for (std::size_t i = 0; i < notes.size() && notes[i].start + period < end; ++i) {
        notes.push_back(notes[i]);
        notes.back().start += period;
    }
}

// Position, length and strength carry over from word to word. At tempo 120, "A4:2 B4 D5:1" starts
// notes at 0, 1 and 2 seconds after the score's start, lasting 1, 1 and 0.5 seconds.
Voice voiceFrom(const Instrument& instrument, Words words, const Score& score)
{
    Voice voice{instrument};
    const double secondsPerBeat = 60 / score.tempo;
    double beat = 0;
    double beats = 1;
    double strength = DYNAMICS.at("mf");
    double period = 0;
    for (std::string_view word : words) {
        if (word == "|") {
            // The remainder is taken to the nearest bar, so a beat a hair below or above a
            // multiple of 4 passes; lengths such as thirds don't add up exactly.
            if (std::abs(std::remainder(beat, BEATS_PER_BAR)) > 1e-6)
                throw std::runtime_error(fmt::format("a bar line falls on beat {}", beat));
        } else if (DYNAMICS.contains(word)) {
            strength = DYNAMICS.find(word)->second;
        } else if (word.ends_with("dB")) {
            // Changes the voice's own copy of the instrument, so other voices keep their level.
            voice.instrument.level += numberIn(cut(word, 'd').first);
        } else if (word.starts_with("every=")) {
            period = beatsIn(cut(word, '=').second) * secondsPerBeat;
        } else {
            const auto [chord, length] = cut(word, ':');
            beats = length.empty() ? beats : beatsIn(length);
            double start = score.start + beat * secondsPerBeat;
            // A "-" is a rest: it adds no notes, yet the beat still moves on.
            for (const std::string& pitch : listIn(chord == "-" ? "" : chord, '+')) {
                voice.notes.push_back({start, beats * secondsPerBeat, keyOf(pitch), strength});
                start += instrument.strum;
            }
            beat += beats;
        }
    }
    // A pattern stops short of the last round, which would have no time to ring out.
    if (period > 0)
        repeatUntil(voice.notes, period, score.length - period / 2);
    return voice;
}

} // namespace

Instruments readInstruments(const std::filesystem::path& file)
{
    Instruments instruments;
    // A name defined twice keeps its last definition.
    forEachStatement(file, [&](Words words) { instruments[words[0]] = instrumentFrom(words.subspan(1)); });
    return instruments;
}

std::vector<Score> readScores(const std::filesystem::path& file, const Instruments& instruments)
{
    std::vector<Score> scores;
    Score defaults;
    forEachStatement(file, [&](Words words) {
        if (words[0] == "defaults") {
            applySettings(defaults, words.subspan(1));
        } else if (words[0] == "sound") {
            // Copies the defaults as they stand here; later changes to them don't reach this
            // sound.
            scores.emplace_back(defaults).name = words[1];
            applySettings(scores.back(), words.subspan(2));
        } else if (scores.empty()) {
            throw std::runtime_error("notes stand before the first sound");
        } else {
            const Instrument& instrument = lookUp(instruments, words[0], "an instrument");
            // Tempo, start and length are turned into note times here, so the sound's settings
            // must already be in place.
            scores.back().voices.push_back(voiceFrom(instrument, words.subspan(1), scores.back()));
        }
    });
    return scores;
}

} // namespace bake::sound
