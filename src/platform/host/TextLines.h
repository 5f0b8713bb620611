#pragma once

#include "platform/host/Fonts.h"
#include "platform/host/TextLayout.h"

namespace host {

/// The inside of a `TextLayout`. Pango shapes and breaks the text; the lines are placed here, which keeps their height
/// independent of the fall-back fonts and lets every paragraph have its own alignment.
struct TextLayout::Lines {
    struct Span {
        std::size_t start;
        TextFormat format;
    };

    struct Line {
        PangoLayoutLine* glyphs;
        core::Rect box;
        double baseline;

        std::size_t start() const { return glyphs->start_index; }
        std::size_t end() const { return start() + glyphs->length; }
    };

    Lines(std::string_view source, const TextFormat& format, const TextOptions& options);

    const TextFormat& formatAt(std::size_t offset) const;

    std::string text;
    TextFormat base;
    /// In order; the first starts at 0.
    std::vector<Span> spans;
    fonts::Layout layout = fonts::makeLayout();
    /// Never empty.
    std::vector<Line> lines;
    core::Rect bounds;
    bool shortened = false;

private:
    void configure(const TextOptions& options);
    /// Lets lines break inside a word only when the word alone is wider than the room.
    void keepWordsWhole(PangoAttrList* attributes, double room);
    /// Of the bytes from `start` to `end`, which lie on one line.
    double widthOf(std::size_t start, std::size_t end) const;
    void breakLines(const std::string& shown);
    void shortenTo(double height, std::optional<double> room);
    void align(std::optional<double> room);
    std::vector<Span>::const_iterator spanAt(std::size_t offset) const;
};

} // namespace host
