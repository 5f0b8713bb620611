#pragma once

#include "platform/host/Fonts.h"
#include "platform/host/TextLayout.h"

namespace host {

/// The inside of a `TextLayout`. Pango shapes and breaks the text; the lines are placed here, which keeps their height
/// independent of the fall-back fonts and lets every paragraph have its own alignment. Each paragraph is a layout of
/// its own, given only its own formats: Pango's break pass goes over every format of its layout for each paragraph,
/// which would make a long text of many paragraphs and formats cost far more than its length.
struct TextLayout::Lines {
    struct Span {
        std::size_t start;
        TextFormat format;
    };

    /// A paragraph, or a piece of a long one.
    struct Paragraph {
        /// Where its text starts; its layout's offsets count from there.
        std::size_t start;
        /// Where its lines end, before its delimiter. A piece is laid out a little further, up to a space, and its
        /// lines from here on are the next piece's.
        std::size_t end;
        fonts::Layout layout;
    };

    struct Line {
        PangoLayoutLine* glyphs;
        /// Its paragraph's start.
        std::size_t offset;
        core::Rect box;
        double baseline;

        std::size_t start() const { return offset + glyphs->start_index; }
        std::size_t end() const { return start() + glyphs->length; }
    };

    Lines(std::string_view source, const TextFormat& format, const TextOptions& options);

    const TextFormat& formatAt(std::size_t offset) const;

    std::string text;
    TextFormat base;
    /// In order; the first starts at 0.
    std::vector<Span> spans;
    /// Of the text as shown, in order. Never empty.
    std::vector<Paragraph> paragraphs;
    /// Never empty.
    std::vector<Line> lines;
    core::Rect bounds;
    bool shortened = false;

private:
    void configure(const TextOptions& options);
    /// The paragraph of `shown` from `start` to `end`, its delimiter left out.
    fonts::Layout layOutParagraph(const std::string& shown, std::size_t start, std::size_t end) const;
    /// Lets lines break inside a word only when the word alone is wider than the room. The paragraph is laid out with
    /// every word whole, and again only if a word is too wide.
    void keepWordsWhole(PangoLayout* paragraph, PangoAttrList* attributes) const;
    /// Lays out the paragraph of `shown` from `start` to `end` as one layout, or in pieces when it wraps and is long.
    void layOutPieces(const std::string& shown, std::size_t start, std::size_t end);
    void breakLines(const std::string& shown);
    void shortenTo(double height, std::optional<double> room);
    void align(std::optional<double> room);
    std::vector<Span>::const_iterator spanAt(std::size_t offset) const;

    /// The width that lines wrap or are shortened in, in units, if any.
    std::optional<double> _room;
    bool _keepsWordsWhole = false;
    bool _ellipsizes = false;
};

} // namespace host
