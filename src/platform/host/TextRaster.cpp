#include "platform/host/Painter.h"
#include "platform/host/TextLines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

namespace {

/// As parts of the font's size.
constexpr double UNDERLINE_DROP = 0.1;
constexpr double UNDERLINE_THICKNESS = 0.06;
/// Letters may reach past their line's box, by stacked accents or a tall fall-back font, but never by more than this
/// part of its height.
constexpr double INK_REACH = 1;

/// Glyphs of one font and format, with the point where their baseline starts.
struct GlyphRun {
    PangoGlyphItem* glyphs;
    const TextFormat* format;
    core::Point origin;
    double width;

    core::Rect underline() const
    {
        return {origin.x, origin.y + format->size * UNDERLINE_DROP, width, format->size * UNDERLINE_THICKNESS};
    }

    core::Rect ink() const
    {
        PangoRectangle units;
        pango_glyph_string_extents(glyphs->glyphs, glyphs->item->analysis.font, &units, nullptr);
        const core::Rect letters{origin.x + pango_units_to_double(units.x), origin.y + pango_units_to_double(units.y),
                                 pango_units_to_double(units.width), pango_units_to_double(units.height)};
        return format->underline ? letters.united(underline()) : letters;
    }

    /// Emoji and the like come in their own colours, as pictures that have no outlines.
    bool isPicture() const { return fonts::drawsInColour(glyphs->item->analysis.font); }

    /// Outlines rather than ready glyphs, which Cairo would move to whole pixels and so space unevenly. Pictures have
    /// no outlines, only their underline.
    void trace(Painter& painter) const
    {
        cairo_move_to(painter, origin.x, origin.y);
        if (!isPicture())
            pango_cairo_glyph_string_path(painter, glyphs->item->analysis.font, glyphs->glyphs);
        if (const core::Rect line = underline(); format->underline)
            cairo_rectangle(painter, line.x, line.y, line.width, line.height);
    }

    void showPictures(Painter& painter) const
    {
        cairo_move_to(painter, origin.x, origin.y);
        pango_cairo_show_glyph_string(painter, glyphs->item->analysis.font, glyphs->glyphs);
    }
};

/// The area that the shadow and the outline of that ink reach.
core::Rect withEffects(core::Rect ink, const TextFormat& format)
{
    if (format.outline)
        ink = ink.inflated(format.outline->thickness, format.outline->thickness);
    if (const auto& shadow = format.shadow) {
        const core::Rect moved = core::Matrix::translation(shadow->offset.x, shadow->offset.y).boundsOf(ink);
        ink = ink.united(moved.inflated(shadow->blur, shadow->blur));
    }
    return ink;
}

core::Rect wholePixels(const core::Rect& area, double scale)
{
    return core::Rect::fromEdges(std::floor(area.x * scale), std::floor(area.y * scale),
                                 std::ceil(area.right() * scale), std::ceil(area.bottom() * scale));
}

void paintRuns(Bitmap& bitmap, const core::Matrix& toPixels, const std::vector<GlyphRun>& runs)
{
    {
        Painter painter(bitmap);
        painter.setTransform(toPixels);
        for (const GlyphRun& run : runs) {
            run.trace(painter);
            painter.fill(Colour{run.format->colour});
        }
    }
    if (std::ranges::none_of(runs, &GlyphRun::isPicture))
        return;
    // The pictures' colours come in Cairo's order of channels, which is not the bitmap's, so they are drawn apart and
    // their red and blue exchanged.
    Bitmap pictures(bitmap.width(), bitmap.height());
    {
        Painter painter(pictures);
        painter.setTransform(toPixels);
        for (const GlyphRun& run : runs)
            if (run.isPicture())
                run.showPictures(painter);
    }
    for (Pixel& pixel : pictures.pixels())
        std::swap(pixel.r, pixel.b);
    Canvas(bitmap).drawBitmap(pictures);
}

/// The letters on a rim of the outline's colour: their silhouette spread by the thickness every way. Stroking the
/// glyphs' outlines would draw much the same at several times the cost, which a screen of text pays as it opens.
Bitmap withOutline(const Bitmap& letters, const TextOutline& outline, double scale)
{
    constexpr int DIRECTIONS = 8;
    Bitmap silhouette = letters;
    silhouette.recolour(outline.colour.rgb);
    Bitmap rim(letters.width(), letters.height());
    {
        Canvas canvas(rim);
        const double reach = outline.thickness * scale;
        for (int direction = 0; direction < DIRECTIONS; ++direction) {
            const double angle = direction * 2 * std::numbers::pi / DIRECTIONS;
            canvas.drawBitmap(silhouette, core::Matrix::translation(reach * std::cos(angle), reach * std::sin(angle)));
        }
    }
    Bitmap result(letters.width(), letters.height());
    Canvas canvas(result);
    canvas.drawBitmap(rim, {}, outline.colour.alpha);
    canvas.drawBitmap(letters);
    return result;
}

Bitmap withShadow(const Bitmap& letters, const TextShadow& shadow, double scale)
{
    // The silhouette's colour comes after the blur, which spreads its alpha alone.
    Bitmap result(letters.width(), letters.height());
    Canvas canvas(result);
    canvas.drawBitmap(letters, core::Matrix::translation(shadow.offset.x * scale, shadow.offset.y * scale),
                      shadow.colour.alpha);
    result.blurSilhouette(shadow.blur * scale, shadow.blur * scale, shadow.colour.rgb);
    canvas.drawBitmap(letters);
    return result;
}

} // namespace

std::vector<core::Rect> TextLayout::inkLines() const
{
    std::vector<core::Rect> inks;
    for (const Lines::Line& line : _lines->lines) {
        std::optional<core::Rect> ink;
        core::Point origin{line.box.x, line.baseline};
        for (GSList* node = line.glyphs->runs; node; node = node->next) {
            auto* glyphs = static_cast<PangoGlyphItem*>(node->data);
            const GlyphRun run{glyphs, &_lines->formatAt(line.offset + glyphs->item->offset), origin,
                               pango_units_to_double(pango_glyph_string_get_width(glyphs->glyphs))};
            origin.x += run.width;
            if (const core::Rect letters = run.ink(); !letters.isEmpty())
                ink = ink ? ink->united(letters) : letters;
        }
        if (ink)
            inks.push_back(*ink);
    }
    return inks;
}

TextImage TextLayout::rasterise(double scale, std::optional<core::Rect> area) const
{
    if (!(scale > 0) || !std::isfinite(scale))
        return {};
    const TextFormat& base = _lines->base;

    std::vector<GlyphRun> runs;
    std::optional<core::Rect> ink;
    for (const Lines::Line& line : _lines->lines) {
        // Only the lines near the piece are measured, so that drawing a piece of a long text costs what the piece
        // holds.
        if (const core::Rect reach = withEffects(line.box.inflated(0, line.box.height * INK_REACH), base);
            area && (reach.bottom() < area->y || reach.y > area->bottom()))
            continue;
        // Baselines on whole pixels keep the letters' feet sharp.
        core::Point origin{line.box.x, std::round(line.baseline * scale) / scale};
        for (GSList* node = line.glyphs->runs; node; node = node->next) {
            auto* glyphs = static_cast<PangoGlyphItem*>(node->data);
            const GlyphRun run{glyphs, &_lines->formatAt(line.offset + glyphs->item->offset), origin,
                               pango_units_to_double(pango_glyph_string_get_width(glyphs->glyphs))};
            origin.x += run.width;
            const core::Rect reach = withEffects(run.ink(), base);
            if (run.ink().isEmpty() || (area && !reach.intersects(*area)))
                continue;
            runs.push_back(run);
            ink = ink ? ink->united(reach) : reach;
        }
    }
    if (!ink)
        return {};

    // A clear border lets a texture's edge be filtered like its inside. An outline's spread silhouette is filtered
    // too, which reaches a pixel further.
    const int border = base.outline ? 2 : 1;
    core::Rect pixels = wholePixels(*ink, scale).inflated(border, border);
    if (area)
        pixels = pixels.intersection(wholePixels(*area, scale));
    pixels = pixels.intersection({pixels.x, pixels.y, Bitmap::MAX_SIDE, Bitmap::MAX_SIDE});

    Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    paintRuns(bitmap, {scale, 0, 0, scale, -pixels.x, -pixels.y}, runs);
    if (base.outline)
        bitmap = withOutline(bitmap, *base.outline, scale);
    if (base.shadow)
        bitmap = withShadow(bitmap, *base.shadow, scale);
    return {std::move(bitmap), core::Matrix::scaling(1 / scale, 1 / scale).boundsOf(pixels)};
}

} // namespace host
