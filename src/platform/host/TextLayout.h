#pragma once

#include "platform/host/Bitmap.h"
#include "platform/host/Html.h"
#include "platform/host/TextFormat.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct TextOptions {
    /// Reads the text as the HTML of `Html.h`.
    bool html = false;
    HtmlClasses htmlClasses;
    /// The room that lines are aligned, wrapped and shortened in. Without it, the widest line is the room.
    std::optional<double> width;
    /// Breaks lines between words, and inside a word that is too long for a line of its own.
    bool wrap = false;
    /// Ends what does not fit with "…": each line that is too wide or, when wrapping, the last line within `height`.
    bool ellipsis = false;
    std::optional<double> height;

    bool operator==(const TextOptions&) const = default;
};

struct TextImage {
    /// Empty when nothing shows.
    Bitmap bitmap;
    /// Where the bitmap lies in the layout, in units. Its edges are on whole pixels.
    core::Rect bounds;
};

/// A text broken into lines and measured, in units, with its origin at the top left of its room. The measures do not
/// depend on the scale it is drawn at, and a line is as high in every script. It never changes and is cheap to copy.
class TextLayout final {
public:
    /// Malformed UTF-8 shows as replacement characters.
    TextLayout(std::string_view text, const TextFormat& format, const TextOptions& options = {});

    /// The language, such as "ja" or "zh-TW", whose forms of Chinese characters and whose rules of wrapping later
    /// layouts use.
    static void setLanguage(std::string_view language);

    /// Without markup.
    const std::string& plainText() const;
    /// The widest line by the height of all lines. An empty text is one line high.
    core::Size size() const;
    /// Where the lines lie in the room.
    core::Rect bounds() const;
    /// From the top to the first line's baseline.
    double baseline() const;
    int lineCount() const;
    bool isShortened() const;
    /// Where the letters of each line lie in the room, without shadow or outline; none for a line without ink.
    std::vector<core::Rect> inkLines() const;
    /// Each character, once and in order, that no font has, and that shows as a box with its code in it.
    std::u32string missingCharacters() const;

    // A caret stands at a byte offset into the plain text.

    /// As high as its line, and of no width.
    core::Rect caretRect(std::size_t offset) const;
    std::size_t caretAt(core::Point point) const;
    /// One whole character, with its accents, further on or back; stops at the ends.
    std::size_t nextCaret(std::size_t offset) const;
    std::size_t previousCaret(std::size_t offset) const;

    /// Draws the text, with its shadow and outline, at that many pixels a unit. A text that may be higher than a
    /// texture is drawn piece by piece: `area` is the piece, in units.
    TextImage rasterise(double scale, std::optional<core::Rect> area = {}) const;

private:
    struct Lines;

    /// Korean readers expect lines to break between words, not between any two syllables.
    static inline bool _wrapsBetweenWords = false;

    std::shared_ptr<const Lines> _lines;
};

} // namespace host
