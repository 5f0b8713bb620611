#pragma once

#include "platform/host/TextFormat.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The looks that elements take by their class attribute, as a style sheet gives them: a known class sets the whole
/// format, on which the element's own tag and the elements inside it build.
using HtmlClasses = std::map<std::string, TextFormat, std::less<>>;

/// A stretch of text in one format.
struct TextRun {
    std::string text;
    TextFormat format;
};

/// Reads a small part of HTML, from any source: nothing is fetched or run, and no text is an error.
///
/// Understood are b, strong, i, em, u, a, br, p and div (align), center, h1 to h6, li, font (face, color, and size in
/// units or as "+2" and "-4"), and character references. Other tags are dropped and their content is kept, except that
/// of script, style and head. White space collapses as in a browser, and paragraphs are parted by "\n". Any element
/// whose class is one of `classes` takes that class's format.
std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& base, const HtmlClasses& classes = {});

/// The text that the HTML shows.
std::string htmlToPlainText(std::string_view html);

} // namespace host
