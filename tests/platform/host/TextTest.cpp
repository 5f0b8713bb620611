/*
 * Checks how markup turns into plain text and formatted runs, and how a text is laid out,
 * measured, navigated by caret and drawn. Caret offsets count bytes of UTF-8 in the plain text,
 * while positions and sizes are in layout units, which rasterising multiplies by its scale. Many
 * expectations rest on lines being 20 units high at the default size. The language is set by a
 * static call and outlasts the layout it was set for, so several tests put "en" back when they
 * end. The last tests compare running times with each other, not with a fixed limit.
 */
#include "platform/core/Text.h"

#include "platform/core/Random.h"
#include "platform/host/Html.h"
#include "platform/host/TextLayout.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <ranges>

namespace {

using host::TextLayout;

TEST(HtmlTest, ShowsWhatABrowserWould)
{
    // Among the rules pinned here: an entity is decoded once, so "&amp;amp;" shows "&amp;"; a lone
    // surrogate becomes U+FFFD; an unknown entity stays as written; a "<" that starts no tag is
    // text; a ">" within a quoted attribute does not end the tag; and a tag left open at the end
    // vanishes.
    const std::pair<const char*, const char*> cases[] = {
        {"  a \n <b>b</b>  c ", "a b c"},
        {"<br><BR/>a<br />b<br>", "\n\na\nb\n"},
        {"<div><p>a</p>\n<p>b</p></div>c", "a\nb\nc"},
        {"<ul><li>a<li>b</ul>", "•\u00A0a\n•\u00A0b"},
        {"&lt;b&gt; &amp;amp; &apos;&#65;&#x14D; &#xD800; R&D; &", "<b> &amp; 'Aō \uFFFD R&D; &"},
        {"1 < 2 <3", "1 < 2 <3"},
        {"a<img src='http://x/>.png'><!-- <b> -->b<script>if (1 <b) x('</p>')</script>c", "abc"},
        {"</b>a<font color='#", "a"},
    };
    for (const auto& [html, shown] : cases)
        EXPECT_EQ(host::htmlToPlainText(html), shown) << html;
}

TEST(HtmlTest, FormatsNestAndEndWithTheirElement)
{
    const host::TextFormat base{.size = 20, .colour = 0xFFFFFF};
    // A signed size counts from the one around it, 20 - 4 = 16, and "#036" doubles each digit to
    // 003366. Closing the font also ends the bold opened inside it, so "c" is plain again but
    // still centred. The huge size is held to 127.
    const auto runs = host::parseHtml("<p align=\"center\"><font color='#036' size='-4'>a<b>b</font>c</p>"
                                      "<font size=1e9 face='Wide'>d",
                                      base);
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[0].format, (host::TextFormat{.size = 16, .colour = 0x003366, .align = host::TextAlign::Centre}));
    EXPECT_TRUE(runs[1].format.bold);
    EXPECT_EQ(runs[2].format, (host::TextFormat{.size = 20, .colour = 0xFFFFFF, .align = host::TextAlign::Centre}));
    EXPECT_EQ(runs[3].format, (host::TextFormat{.font = "Wide", .size = 127, .colour = 0xFFFFFF}));
}

TEST(HtmlTest, AClassGivesItsWholeLookAndTagsBuildOnIt)
{
    const host::TextFormat base{.size = 17}, heading{.size = 24, .colour = 0xFFFFFF};
    // The class replaces the base format as a whole, and the bold then adds to it. The last span
    // names an unknown class, so "d" has the same format as "c" and joins its run.
    const auto runs = host::parseHtml("<span class='heading'><div class=\"other\">a<b>b</b></div>c"
                                      "<span class=heading2>d",
                                      base, {{"heading", heading}});
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].format, heading) << "an unknown class changes nothing";
    EXPECT_EQ(runs[1].format, (host::TextFormat{.size = 24, .bold = true, .colour = 0xFFFFFF}));
    EXPECT_EQ(runs[2].text, "cd") << "a span left open runs on";
    EXPECT_EQ(runs[2].format, heading);
}

TEST(TextLayoutTest, AnyJumbleOfMarkupAndBadBytesCanBeShown)
{
    // Pieces of tags, entities and attributes, a byte that is never valid in UTF-8, a zero byte,
    // and characters of several bytes. The braces keep the zero byte, which a C string would lose.
    const std::string pieces[] = {"<", ">", "</", "<b>", "<p ", "<font size=", "'",    "=",    "&",    "&#",
                                  ";", "9", " ",  "\n",  "ที่",   "\xFF",        "<li>", {'\0'}, "<br>", "鯉"};
    // The fixed seed gives the same 300 texts on every run, so a failure can be repeated.
    core::Random random(3);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int i = 0; i < 20; ++i)
            text += pieces[random.integer(0, std::size(pieces) - 1)];
        const TextLayout layout(
            text, {}, {.html = random.chance(0.7), .width = 40, .wrap = true, .ellipsis = true, .height = 45});
        // The results are not looked at: these calls only have to return. With markup the plain
        // text can be shorter than the source, so the caret may be asked for beyond its end.
        layout.rasterise(1);
        layout.caretRect(text.size());
        EXPECT_LE(layout.caretAt({20, 30}), layout.plainText().size()) << text;
    }
}

TEST(TextLayoutTest, EveryScriptWrapsWithinItsRoomOnLinesOfOneHeight)
{
    for (const char* text :
         {"Steer your Kōhaku through the pond", "Donaudampfschifffahrtsgesellschaft", "引导你的锦鲤游过池塘并进食",
          "錦鯉を池で泳がせましょう", "연못에서 잉어를 조종하고 먹이를", "บังคับปลาคาร์ปของคุณให้ว่ายไปทั่วบ่อ"}) {
        const TextLayout layout(text, {.size = 16}, {.width = 100, .wrap = true});
        // At size 16 a line is 20 high whichever font a script needs, so the height follows from
        // the line count alone. The 0.01 in the width allows for rounding.
        EXPECT_GE(layout.lineCount(), 2) << text;
        EXPECT_LE(layout.size().width, 100.01) << text;
        EXPECT_EQ(layout.size().height, 20 * layout.lineCount()) << text;

        // A text given exactly the width it measured must not wrap, or a label sized to its text
        // would break in two.
        const double ownWidth = TextLayout(text, {}).size().width;
        EXPECT_EQ(TextLayout(text, {}, {.width = ownWidth, .wrap = true}).lineCount(), 1) << text;
    }
}

TEST(TextLayoutTest, ThaiBreaksBetweenWords)
{
    const std::string first = "อาหาร";
    // The room holds the first word and part of the second, and there is no space to break at, so
    // the break has to come from knowing the words. The point at y = 30 lies in the second line,
    // which spans 20 to 40.
    const TextLayout layout(first + "อร่อย", {}, {.width = TextLayout(first + "อร่", {}).size().width + 1, .wrap = true});
    EXPECT_EQ(layout.caretAt({0, 30}), first.size());
}

TEST(TextLayoutTest, KoreanWrapsBetweenWordsWhereOtherLanguagesBreakBetweenSyllables)
{
    // Puts the language back from a destructor, since a failed ASSERT returns from the middle of
    // the test.
    const struct English {
        ~English() { TextLayout::setLanguage("en"); }
    } afterwards;
    const std::string sentence = "서버에 연결되어 있지 않습니다. 연결 후 다시 시도하세요.";
    // Room for all but the last syllable and the full stop of the first sentence, so that breaking
    // between syllables would part that word.
    const double room = TextLayout("서버에 연결되어 있지 않습니", {}).size().width + 1;
    // Asks for the caret at the left edge and mid-height of each line: y = 10, 30, 50 and so on.
    const auto lineStarts = [&](const TextLayout& layout) {
        std::vector<std::size_t> starts;
        for (int line = 0; line < layout.lineCount(); ++line)
            starts.push_back(layout.caretAt({0, 20.0 * line + 10}));
        return starts;
    };
    for (const auto& [language, atSpaces] :
         {std::pair("ko_KR.UTF-8", true), std::pair("ja", false), std::pair("zh-CN", false), std::pair("en", false)}) {
        TextLayout::setLanguage(language);
        const TextLayout layout(sentence, {}, {.width = room, .wrap = true});
        EXPECT_LE(layout.size().width, room + 0.01) << language;
        const auto starts = lineStarts(layout);
        // With a single line the check below would have no starts to look at and would hold for
        // nothing.
        ASSERT_GE(starts.size(), 2u) << language;
        // The first line starts at 0 and has no byte before it, so it is left out. A later line
        // starts between words when the byte before it is a space.
        EXPECT_EQ(std::ranges::all_of(starts | std::views::drop(1),
                                      [&](std::size_t start) { return sentence[start - 1] == ' '; }),
                  atSpaces)
            << language;
    }

    TextLayout::setLanguage("ko");
    // A word too long for any line still breaks, within the room.
    const TextLayout word("가나다라마바사아자차카타파하 연못에서는", {}, {.width = 100, .wrap = true});
    EXPECT_GE(word.lineCount(), 3);
    EXPECT_LE(word.size().width, 100.01);
    EXPECT_EQ(word.plainText().substr(lineStarts(word).back()), "연못에서는");

    // Carets, measures and ellipses work on the words as on any text.
    const TextLayout wrapped(sentence, {}, {.width = room, .wrap = true});
    // Walks the whole text by caret. Each step must come back to the same offset from its own
    // rectangle, and the steps number as many as the characters, not the bytes.
    std::size_t stops = 0;
    for (std::size_t offset = 0; offset < sentence.size(); offset = wrapped.nextCaret(offset), ++stops)
        EXPECT_EQ(wrapped.caretAt(wrapped.caretRect(offset).centre()), offset);
    EXPECT_EQ(stops, core::decodeUtf8(sentence).size());
    EXPECT_EQ(TextLayout(sentence, {}, {.width = TextLayout(sentence, {}).size().width, .wrap = true}).lineCount(), 1);
    // A height of 25 holds one line of 20 but not two, so the rest has to be cut.
    const TextLayout shortened(sentence, {}, {.width = room, .wrap = true, .ellipsis = true, .height = 25});
    EXPECT_EQ(shortened.lineCount(), 1);
    EXPECT_TRUE(shortened.isShortened());
    EXPECT_LE(shortened.size().width, room + 0.01);
    // A kept word that fills its line, and ends in narrow letters, gives them up to the wider "…".
    const std::string whole = "연결되어있지않습니다...";
    const double full = TextLayout(whole, {}).size().width + 1;
    // The room leaves a single unit beside the word, too little for the ellipsis, so letters have
    // to go until it fits.
    const TextLayout cut(whole + " 다시", {}, {.width = full, .wrap = true, .ellipsis = true, .height = 25});
    EXPECT_EQ(cut.lineCount(), 1);
    EXPECT_TRUE(cut.isShortened());
    EXPECT_LE(cut.size().width, full + 0.01) << cut.plainText();
}

TEST(TextLayoutTest, HanCharactersTakeTheLanguagesForms)
{
    // Unicode gives such characters one code for shapes that differ by region, so only the
    // language can choose between them. Both "_" and "-" are taken as separators in the language's
    // name.
    const auto drawnIn = [](const char* language) {
        TextLayout::setLanguage(language);
        return TextLayout("直骨", {.size = 32}).rasterise(1).bitmap;
    };
    EXPECT_NE(drawnIn("ja"), drawnIn("zh-CN"));
    EXPECT_NE(drawnIn("zh_TW"), drawnIn("zh"));
}

TEST(TextLayoutTest, AnEllipsisEndsWhatDoesNotFit)
{
    const char* text = "A very long name for a very small koi";
    const TextLayout line(text, {}, {.width = 100, .ellipsis = true});
    // A height of 45 holds two lines, 40 units, and not a third, which would need 60.
    const TextLayout block(text, {}, {.width = 100, .wrap = true, .ellipsis = true, .height = 45});
    EXPECT_EQ(line.lineCount(), 1);
    EXPECT_EQ(block.lineCount(), 2);
    for (const TextLayout& layout : {line, block}) {
        EXPECT_TRUE(layout.isShortened());
        EXPECT_LE(layout.size().width, 100.01);
        // Shortening changes what is drawn, while the text itself stays whole.
        EXPECT_EQ(layout.plainText(), text);
    }
    // A height below that of one line still keeps the first line, and a text that fits it is not
    // cut.
    EXPECT_FALSE(TextLayout("Koi", {}, {.width = 100, .wrap = true, .ellipsis = true, .height = 5}).isShortened());
}

TEST(TextLayoutTest, CaretsStandBetweenWholeCharacters)
{
    const TextLayout layout("ao\u0304\n鯉", {.align = host::TextAlign::Right}, {.width = 100});
    // In bytes: "a" takes 1, "o" with its combining macron 1 + 2, the line end 1 and the last
    // character 3. There is no stop at 2, between the letter and its mark, and moving past either
    // end stays there.
    const std::size_t stops[] = {0, 1, 4, 5, 8};
    for (std::size_t i = 0; i < std::size(stops); ++i) {
        EXPECT_EQ(layout.nextCaret(stops[i]), stops[std::min<std::size_t>(i + 1, 4)]);
        EXPECT_EQ(layout.previousCaret(stops[i]), stops[i > 0 ? i - 1 : 0]);
        EXPECT_EQ(layout.caretAt(layout.caretRect(stops[i]).centre()), stops[i]);
    }
    // Aligned right in a room of 100, the last caret stands at x = 100 on the second line. An
    // empty text still has a caret as high as a line.
    EXPECT_EQ(layout.caretRect(8), (core::Rect{100, 20, 0, 20}));
    EXPECT_EQ(TextLayout("", {}).caretRect(0), (core::Rect{0, 0, 0, 20}));
}

TEST(TextLayoutTest, ThePictureHoldsAllTheInkInItsColoursAtAnyScale)
{
    const TextLayout layout("jÅ<font color='#0000FF'>H</font>",
                            {.size = 30,
                             .colour = 0xFF0000,
                             .shadow = host::TextShadow{.offset = {3, 3}, .blur = 3},
                             .outline = host::TextOutline{{0x00FF00}, 2}},
                            {.html = true});
    for (const double scale : {1.0, 2.6}) {
        const auto [bitmap, bounds] = layout.rasterise(scale);
        // The bounds are in layout units and the bitmap in pixels, so they must agree once scaled.
        EXPECT_NEAR(bounds.width * scale, bitmap.width(), 1e-6);
        for (const std::uint32_t rgb : {0xFF0000, 0x00FF00, 0x0000FF})
            EXPECT_GT(std::ranges::count(bitmap.pixels(), host::Pixel::of({rgb})), 0);
        const int width = bitmap.width();
        const int height = bitmap.height();
        // Cuts away a border of one pixel and puts an empty one back. The result equals the
        // original only if the border held no ink, which shows that no shadow, outline or glyph
        // was cut off.
        EXPECT_EQ(bitmap.cropped(1, 1, width - 2, height - 2).cropped(-1, -1, width, height), bitmap);
    }
    EXPECT_TRUE(TextLayout(" \n", {}).rasterise(1).bitmap.isEmpty());
}

TEST(TextLayoutTest, EmojiAreDrawnInTheirOwnColoursAsOnePictureEachAtAnySize)
{
    const auto countPixels = [](const host::Bitmap& bitmap, auto&& is) {
        return std::ranges::count_if(bitmap.pixels(), [&](const host::Pixel& pixel) { return is(pixel.colour()); });
    };
    // The margin of 80 keeps greys and faint tints from counting as either colour.
    const auto redder = [](host::Colour colour) { return colour.red() > colour.blue() + 80; };
    const auto bluer = [](host::Colour colour) { return colour.blue() > colour.red() + 80; };
    const auto greener = [](host::Colour colour) { return colour.green() > colour.red() + 80; };
    // Each has more pixels of the first kind than of the second, which a drawing with red and blue exchanged or in
    // the text's grey would not.
    const std::tuple<const char*, bool (*)(host::Colour), bool (*)(host::Colour)> emoji[] = {
        {"🐠", redder, bluer}, {"🐉", greener, redder}, {"🇯🇵", redder, bluer}, {"❤️", redder, bluer}};
    for (const double size : {7.0, 16.0, 100.0})
        for (const double scale : {1.0, 2.6})
            for (const auto& [text, more, fewer] : emoji) {
                const std::string where = fmt::format("{} at {} by {}", text, size, scale);
                const host::Bitmap bitmap =
                    TextLayout(fmt::format("a{}b", text), {.size = size, .colour = 0x808080}).rasterise(scale).bitmap;
                // The + 1 asks for at least two pixels of the expected colour even where none of
                // the other is found, so an emoji that was not drawn fails.
                EXPECT_GT(countPixels(bitmap, more), 2 * countPixels(bitmap, fewer) + 1) << where;
            }

    const host::Bitmap underlined =
        TextLayout("🐠", {.size = 30, .underline = true, .colour = 0x0000FF}).rasterise(1).bitmap;
    EXPECT_GT(std::ranges::count(underlined.pixels(), host::Pixel::of({0x0000FF})), 10) << "the underline stays";

    // A sequence of emoji joined into one, and a flag's two letters, are each as wide as one emoji.
    const double one = TextLayout("🐠", {.size = 30}).size().width;
    for (const char* joined : {"👨‍👩‍👧", "🇯🇵", "👍🏽"}) {
        const TextLayout layout(joined, {.size = 30});
        EXPECT_NEAR(layout.size().width, one, one / 4) << joined;
        // A single caret step crosses the whole sequence; stopping within it would let an edit
        // split the picture.
        EXPECT_EQ(layout.nextCaret(0), std::string_view(joined).size()) << joined;
    }
}

TEST(TextLayoutTest, ControlCharactersAreNotDrawnYetKeepTheirPlaceInTheText)
{
    const TextLayout plain("Kōhaku swims", {.size = 20});
    for (const char* text : {"Kō\x01haku\x07 swims\x1B", "\x7FKōhaku \u0085sw\u009Fims"}) {
        const TextLayout layout(text, {.size = 20});
        EXPECT_EQ(layout.plainText(), text);
        EXPECT_EQ(layout.size(), plain.size()) << text;
        // The runs that the hidden characters part are filled apart, which shades the edges a little otherwise.
        const auto alike = [](const host::Pixel& one, const host::Pixel& other) {
            // Compares only how opaque the pixels are, with a little slack. The comparison of the
            // ranges also needs equal pixel counts, so an added or lost column fails.
            return std::abs(one.a - other.a) < 10;
        };
        EXPECT_TRUE(std::ranges::equal(layout.rasterise(2).bitmap.pixels(), plain.rasterise(2).bitmap.pixels(), alike))
            << text;
        EXPECT_EQ(layout.missingCharacters(), U"") << text;
    }
    EXPECT_TRUE(TextLayout("\x01\x1B\x7F", {}).rasterise(1).bitmap.isEmpty());
    // Tabs and line ends still do their work.
    EXPECT_EQ(TextLayout("a\r\nb\nc", {}).lineCount(), 3);
    // A tab is a control character too, but has to widen the line by more than 5 units.
    EXPECT_GT(TextLayout("a\tb", {}).size().width, TextLayout("ab", {}).size().width + 5);
}

TEST(TextLayoutTest, ACharacterThatNoFontHasIsFound)
{
    // U+0378 and U+0379 are unassigned, so no font should draw them. The first occurs twice but is
    // reported once, in the order of first appearance.
    EXPECT_EQ(TextLayout("Kōhaku \u0378 and \u0379, \u0378", {}).missingCharacters(), U"\u0378\u0379");
    EXPECT_EQ(TextLayout("x\u0378", {}, {.width = 5, .ellipsis = true}).missingCharacters(), U"")
        << "what the ellipsis cuts away does not show";
    for (const char* language : {"en", "ja", "ko", "th", "zh-CN", "zh-TW"}) {
        TextLayout::setLanguage(language);
        EXPECT_EQ(
            TextLayout(
                "Kōhaku 鯉 锦鲤 잉어 ปลาคาร์ป «…» 🐠 🎏 🐉 👨‍👩‍👧 🇯🇵",
                {.bold = true})
                .missingCharacters(),
            U"")
            << language;
    }
    // The loop leaves "zh-TW" behind, which would change the shapes and breaks of later layouts.
    TextLayout::setLanguage("en");
}

TEST(TextLayoutTest, APieceOfALongTextMatchesTheWhole)
{
    const TextLayout layout("One\nTwo\nThree\nFour", {});
    const auto whole = layout.rasterise(2);
    // With lines of 20 units, y from 30 to 50 covers the lower half of the second line and the
    // upper half of the third, so the cut runs through both.
    const auto piece = layout.rasterise(2, core::Rect{0, 30, 100, 20});
    EXPECT_LE(piece.bounds.height, 20);
    // At scale 2 a layout unit is two pixels; rounding takes away the error of the floating point
    // difference before the crop.
    const auto pixels = [](double units) { return static_cast<int>(std::lround(2 * units)); };
    EXPECT_EQ(piece.bitmap,
              whole.bitmap.cropped(pixels(piece.bounds.x - whole.bounds.x), pixels(piece.bounds.y - whole.bounds.y),
                                   piece.bitmap.width(), piece.bitmap.height()));
}

TEST(TextLayoutTest, CaretsAndFormatsHoldInEveryParagraph)
{
    const TextLayout plain("ab\r\ncd\n\nef", {});
    ASSERT_EQ(plain.lineCount(), 4);
    // Both bytes of "\r\n" end the first line, and the empty paragraph has a stop of its own.
    const std::vector<std::size_t> stops{0, 1, 2, 4, 5, 6, 7, 8, 9, 10};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        EXPECT_EQ(plain.nextCaret(stops[i]), stops[std::min(i + 1, stops.size() - 1)]) << stops[i];
        EXPECT_EQ(plain.previousCaret(stops[i]), stops[i > 0 ? i - 1 : 0]) << stops[i];
        EXPECT_EQ(plain.caretAt(plain.caretRect(stops[i]).centre()), stops[i]) << stops[i];
    }
    // Offset 9 lies between "e" and "f" on the fourth line, which begins at 3 * 20 = 60.
    EXPECT_EQ(plain.caretRect(9).y, 60);
    EXPECT_GT(plain.caretRect(9).x, 0);

    // Each paragraph draws in its own colour.
    const TextLayout coloured("<font color='#FF0000'>a</font><br><font color='#0000FF'>b</font>", {.size = 20},
                              {.html = true});
    const host::TextImage image = coloured.rasterise(1);
    // Compares the strongest red with the strongest blue in a band of rows, so the pale edges of
    // the letters do not matter.
    const auto reddest = [&](int top, int bottom) {
        int red = 0, blue = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.bitmap.width(); ++x) {
                red = std::max<int>(red, image.bitmap.pixel(x, y).r);
                blue = std::max<int>(blue, image.bitmap.pixel(x, y).b);
            }
        return red > blue;
    };
    // At size 20 a line is 25 high. The bitmap begins at bounds.y and not at 0, so the row where
    // the second paragraph starts is found by taking that off.
    const int middle = static_cast<int>(25 - image.bounds.y);
    EXPECT_TRUE(reddest(0, middle));
    EXPECT_FALSE(reddest(middle, image.bitmap.height()));
}

/// In seconds, the best of three.
double FastestLayout(const std::string& text, const host::TextOptions& options)
{
    double best = 1e9;
    // An interruption can only make a run longer, so the shortest of the three is nearest to the
    // true cost.
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const TextLayout layout(text, {}, options);
        EXPECT_GT(layout.lineCount(), 1);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/// A long text of many paragraphs and formats, such as a conversation, costs what its length does.
TEST(TextLayoutTest, ALongTextOfManyFormatsTakesTimeInProportionToItsLength)
{
    const auto conversation = [](int messages) {
        std::string html;
        for (int i = 0; i < messages; ++i)
            html += "<font color='#87E1E9' size='-4'>Support (2 hours):</font><br />" + std::string(190, 'w') +
                    " words<br /><br />";
        return html;
    };
    const auto fastest = [](const std::string& html) {
        return FastestLayout(html, {.html = true, .width = 500, .wrap = true});
    };
    // Only the ratio is judged, so the speed of the machine drops out. The limit of 8 lies between
    // the two kinds of growth and leaves room for noise.
    const double shorter = fastest(conversation(30)), longer = fastest(conversation(120));
    // Four times the length: a linear cost gives about 4, what grows with its square 16.
    EXPECT_LT(longer / shorter, 8) << shorter << " s against " << longer << " s";

    // And so does one long paragraph of many formats.
    const auto paragraph = [](int formats) {
        std::string html;
        for (int i = 0; i < formats; ++i)
            html += "<b>pond</b> <font color='#87E1E9'>life</font> in the deep blue water ";
        return html;
    };
    const double shorterParagraph = fastest(paragraph(250)), longerParagraph = fastest(paragraph(1'000));
    EXPECT_LT(longerParagraph / shorterParagraph, 8) << shorterParagraph << " s against " << longerParagraph << " s";
}

/// Words of one to twelve syllables up to that many bytes, and perhaps now and then one that no line holds.
std::string KoreanWords(std::size_t bytes, bool tooLong = false)
{
    core::Random random(5);
    std::string text;
    while (text.size() < bytes) {
        // Without tooLong the chance is not drawn at all, so every such text uses the same run of
        // random numbers and a shorter one is the beginning of a longer one.
        const int syllables = tooLong && random.chance(0.025) ? 40 : random.integer(1, 12);
        for (int i = 0; i < syllables; ++i)
            text += core::encodeUtf8(std::u32string(1, static_cast<char32_t>(U'가' + 28 * random.integer(0, 399))));
        text += ' ';
    }
    // Takes off the space after the last word. This needs at least one word, so bytes must be
    // above zero.
    text.pop_back();
    return text;
}

/// Keeping Korean words whole costs about what breaking English between words does, at any length.
TEST(TextLayoutTest, ALongKoreanParagraphTakesTimeInProportionToItsLength)
{
    const struct English {
        ~English() { TextLayout::setLanguage("en"); }
    } afterwards;
    const auto fastest = [](const std::string& text) { return FastestLayout(text, {.width = 500, .wrap = true}); };
    std::string english;
    while (english.size() < 48'000)
        english += "pondlife ";
    // Measured before the language changes, since the setting applies to the layouts made after
    // it. Both long texts have about 48,000 bytes.
    const double inEnglish = fastest(english);
    TextLayout::setLanguage("ko");
    const double shorter = fastest(KoreanWords(12'000)), longer = fastest(KoreanWords(48'000));
    // Four times the length: a linear cost gives about 4, what grows with its square 16.
    EXPECT_LT(longer / shorter, 8) << shorter << " s against " << longer << " s";
    EXPECT_LT(longer / inEnglish, 2) << longer << " s against " << inEnglish << " s in English";
}

/// A long paragraph is broken as a short one is: each line holds as many whole words as fit, and a word breaks only
/// when no line holds it.
TEST(TextLayoutTest, ALongKoreanParagraphBreaksBetweenWordsAllAlong)
{
    const struct English {
        ~English() { TextLayout::setLanguage("en"); }
    } afterwards;
    TextLayout::setLanguage("ko");
    constexpr double ROOM = 300;
    const std::string text = KoreanWords(14'000, true);
    const TextLayout layout(text, {}, {.width = ROOM, .wrap = true});
    std::vector<std::size_t> starts{0};
    // Finds the line starts without asking for them: a caret lower than the last known start
    // begins a new line. The check below makes sure that no line was missed.
    for (std::size_t offset = 0; offset < text.size(); offset = layout.nextCaret(offset))
        if (layout.caretRect(offset).y > layout.caretRect(starts.back()).y)
            starts.push_back(offset);
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(layout.lineCount()));
    // Lays the words out alone in the same room, which serves to judge both that a line fits and
    // that one more word would not.
    const auto oneLine = [&](std::string_view words) {
        return TextLayout(std::string(words), {}, {.width = ROOM, .wrap = true}).lineCount() == 1;
    };
    int broken = 0;
    for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
        const std::string_view shown = std::string_view(text).substr(starts[line], starts[line + 1] - starts[line]);
        // A line that starts after anything but a space starts inside a word, which is allowed
        // only if that word is too long for a line of its own.
        if (text[starts[line + 1] - 1] != ' ') {
            ++broken;
            // If no space comes before, rfind gives npos, and adding 1 makes it 0, the start of
            // the text.
            const std::size_t wordStart = text.rfind(' ', starts[line + 1]) + 1;
            EXPECT_FALSE(oneLine(text.substr(wordStart, text.find(' ', starts[line + 1]) - wordStart))) << line;
            continue;
        }
        EXPECT_TRUE(oneLine(shown)) << line;
        // The end of the word that begins the next line, or of the text if no space follows. The
        // line with that word added must no longer fit, or it was broken too early.
        const std::size_t nextEnd = std::min(text.find(' ', starts[line + 1]), text.size());
        EXPECT_FALSE(oneLine(text.substr(starts[line], nextEnd - starts[line]))) << line;
    }
    // Without a single broken word, the branch for long words would have gone untested.
    EXPECT_GT(broken, 0);
}

} // namespace
