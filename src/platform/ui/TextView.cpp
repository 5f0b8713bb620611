#include "platform/ui/TextView.h"

#include "platform/scene/Painter.h"
#include "platform/scene/Stage.h"

namespace ui {

namespace {

constexpr double SMALLEST_SHRINK = 0.6;
constexpr double SHRINK_STEP = 0.04;
/// Units by which a text may exceed its room, so that rounding never shrinks it.
constexpr double SLACK = 0.01;
/// Scales that differ by less than this fraction are one.
constexpr double SCALE_TOLERANCE = 0.004;
// A text that is shown smaller or larger than these multiples of the stage's scale is stretched.
constexpr double LEAST_ZOOM = 0.5;
constexpr double MOST_ZOOM = 3;
constexpr double STRIP_PIXELS = 1024;
/// Units around the lines that accents, outlines and shadows may reach into.
constexpr double INK_MARGIN = 24;
/// Units of a long line drawn in one piece; a wider text is drawn in pieces side by side.
constexpr double WIDEST_INK = 2048;
// Balancing a text's lines looks for its narrowest room to within this many units, in at most so many layouts.
constexpr double BALANCING_PRECISION = 4;
constexpr int BALANCING_STEPS = 7;

bool isSameScale(double a, double b)
{
    return std::abs(a - b) <= b * SCALE_TOLERANCE;
}

host::TextLayout layOut(const TextContent& content, double shrink, bool ellipsis)
{
    host::TextFormat format = content.format;
    format.size *= shrink;
    format.leading *= shrink;
    format.letterSpacing *= shrink;
    return {content.text,
            format,
            {.html = content.html,
             .htmlClasses = content.htmlClasses,
             .width = content.width ? Extent(*content.width + SLACK) : std::nullopt,
             .wrap = content.wrap && content.width,
             .ellipsis = ellipsis,
             .height = ellipsis ? content.height : std::nullopt}};
}

bool fits(const host::TextLayout& layout, const TextContent& content)
{
    const auto within = [](double length, Extent room) { return !room || length <= *room + SLACK; };
    return within(layout.size().width, content.width) &&
           (layout.lineCount() <= 1 || within(layout.size().height, content.height));
}

/// A centred text that wraps is given the narrowest room that keeps its count of lines, so that its lines come out
/// about as long as each other and a last word does not stand alone under a full line. Its box stays as it was.
host::TextLayout balanceLines(const TextContent& content, host::TextLayout layout, double shrink)
{
    if (!content.wrap || !content.width || content.format.align != host::TextAlign::Centre || layout.lineCount() < 2 ||
        layout.isShortened())
        return layout;
    const int lines = layout.lineCount();
    TextContent narrower = content;
    double low = layout.size().width / lines, high = layout.size().width;
    for (int step = 0; step < BALANCING_STEPS && high - low > BALANCING_PRECISION; ++step) {
        const double middle = (low + high) / 2;
        narrower.width = middle;
        if (host::TextLayout trial = layOut(narrower, shrink, false); trial.lineCount() == lines) {
            high = middle;
            layout = std::move(trial);
        } else {
            low = middle;
        }
    }
    return layout;
}

host::TextLayout fitText(const TextContent& content)
{
    const double smallest = content.overflow == Overflow::Shrink ? SMALLEST_SHRINK : 1;
    for (double shrink = 1; shrink > smallest - SHRINK_STEP / 2; shrink -= SHRINK_STEP)
        if (auto layout = layOut(content, shrink, false);
            content.overflow == Overflow::Visible || fits(layout, content))
            return balanceLines(content, std::move(layout), shrink);
    return layOut(content, smallest, true);
}

Align alignOf(host::TextAlign align)
{
    return align == host::TextAlign::Left ? Align::Start : align == host::TextAlign::Right ? Align::End : Align::Centre;
}

} // namespace

core::Size TextView::show(TextContent content)
{
    if (!_layout || content != _content) {
        _content = std::move(content);
        _layout = fitText(_content);
        _strips.clear();
    }
    return _layout->size();
}

void TextView::placeIn(const core::Rect& box, Align vertical)
{
    // In the very room it was laid out for, every paragraph keeps its own alignment. Centred lines may have been laid
    // out in a narrower room than their box (see balanceLines), and are centred in the box as one.
    const core::Rect lines = layout().bounds();
    const bool inOwnRoom = _content.width && std::abs(*_content.width - box.width) < SLACK &&
                           _content.format.align != host::TextAlign::Centre;
    const double shift =
        inOwnRoom ? 0 : alignedOffset(alignOf(_content.format.align), lines.width, box.width) - lines.x;
    setPosition(box.x + shift, box.y + alignedOffset(vertical, layout().size().height, box.height));
}

core::Rect TextView::boundsThrough(const core::Matrix& matrix) const
{
    return matrix.boundsOf(_layout ? _layout->bounds() : core::Rect{});
}

std::vector<core::Rect> TextView::textInk() const
{
    if (!_layout || _content.text.empty())
        return {};
    return _layout->inkLines();
}

void TextView::render(scene::Painter& painter)
{
    const core::Matrix& matrix = painter.matrix();
    if (!_layout || _content.text.empty() || matrix.determinant() == 0)
        return;
    chooseScale(std::hypot(matrix.c, matrix.d));
    if (matrix.b != 0 || matrix.c != 0 || !isSameScale(matrix.a, _rasterScale) || !isSameScale(matrix.d, _rasterScale))
        return drawStrips(painter);
    const core::Matrix onPixels{_rasterScale, 0, 0, _rasterScale, std::round(matrix.tx), std::round(matrix.ty)};
    drawStrips(painter.placed(onPixels.then(matrix.inverted())));
}

void TextView::chooseScale(double shownScale)
{
    const double stageScale = scene::Stage::current().pixelScale();
    const bool afresh = std::exchange(_stageScale, stageScale) != stageScale;
    const bool atRest = std::exchange(_lastShownScale, shownScale) == shownScale;
    if (!afresh && !atRest)
        return;
    const double wanted =
        shownScale < stageScale * LEAST_ZOOM ? stageScale : std::min(shownScale, stageScale * MOST_ZOOM);
    if (!isSameScale(wanted, _rasterScale)) {
        _rasterScale = wanted;
        _strips.clear();
    }
}

void TextView::drawStrips(const scene::Painter& painter)
{
    const core::Rect ink = _layout->bounds().inflated(INK_MARGIN, INK_MARGIN);
    const double top = std::floor(ink.y * _rasterScale);
    const auto rows = static_cast<std::size_t>(std::ceil((ink.bottom() * _rasterScale - top) / STRIP_PIXELS));
    // A single line wider than a piece, as in a field that scrolls along a long text, is drawn in pieces side by side.
    const auto columns = static_cast<std::size_t>(std::max(1.0, std::ceil(ink.width / WIDEST_INK)));
    _strips.resize(rows * columns);
    const bool whole = _strips.size() == 1;

    for (std::size_t index = 0; index < _strips.size(); ++index) {
        const double left = ink.x + static_cast<double>(index % columns) * WIDEST_INK;
        const core::Rect area{left, (top + static_cast<double>(index / columns) * STRIP_PIXELS) / _rasterScale,
                              std::min(ink.right() - left, WIDEST_INK), STRIP_PIXELS / _rasterScale};
        std::optional<Strip>& strip = _strips[index];
        if (_strips.size() > 1 && !painter.shows(area)) {
            strip.reset();
            continue;
        }
        if (!strip)
            strip = rasterise(whole ? std::nullopt : std::optional(area));
        if (strip->texture)
            painter.drawImage(*strip->texture, strip->bounds);
    }
}

TextView::Strip TextView::rasterise(std::optional<core::Rect> area) const
{
    host::TextImage image = _layout->rasterise(_rasterScale, area);
    if (image.bitmap.isEmpty())
        return {};
    const auto paint = [layout = *_layout, scale = _rasterScale, area] { return layout.rasterise(scale, area).bitmap; };
    return {scene::Texture::fromRecipe(image.bitmap, paint, {.scale = _rasterScale}), image.bounds};
}

std::string withoutTrailingSpace(std::string_view text)
{
    return std::string(text.substr(0, text.find_last_not_of(" \t\r\n") + 1));
}

} // namespace ui
