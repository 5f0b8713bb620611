/*
 * Packs pictures into one sheet by trying ever wider sheets until the layout is no taller than
 * wide. The layout is worked out on cells in units, margins included, and turned into pixels only
 * when the pictures are pasted.
 */
#include "bake/engine/Packing.h"

#include <fmt/core.h>

#include <optional>

namespace bake {
namespace {

constexpr int MARGIN_UNITS = 2;
constexpr int MAX_SIDE_UNITS = 2048;
constexpr int WIDTH_STEP_UNITS = 64;

struct Cell {
    std::string name;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

/// Drops each cell to the lowest place on the skyline of those before it. Gives the height reached.
std::optional<int> arrange(std::vector<Cell>& cells, int width)
{
    std::vector<int> skyline(width);
    for (Cell& cell : cells) {
        // This also stands for "no place found". A cell 70 wide in a sheet 64 wide never enters
        // the loop, keeps 2048 and so fails the height test below.
        cell.y = MAX_SIDE_UNITS;
        for (int x = 0; x + cell.width <= width; ++x) {
            // On a level stretch, a start one column further right can never lie lower, so only
            // the first column is tried.
            if (x > 0 && skyline[x] == skyline[x - 1])
                continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + cell.width);
            if (y < cell.y) {
                cell.x = x;
                cell.y = y;
            }
        }
        if (cell.y + cell.height > MAX_SIDE_UNITS)
            return std::nullopt;
        std::fill_n(skyline.begin() + cell.x, cell.width, cell.y + cell.height);
    }
    return std::ranges::max(skyline);
}

/// Arranges the cells in the narrowest sheet that is no taller than wide. Gives its height.
int arrangeSquarely(std::vector<Cell>& cells)
{
    // Tallest first packs tighter, and a stable sort keeps equal heights in name order, so the
    // layout is repeatable.
    std::ranges::stable_sort(cells, std::greater(), &Cell::height);
    // Two cells of 60 by 60 stack to 120 at width 64, which is too tall, but stand side by side at
    // 128 with a height of 60.
    for (int width = WIDTH_STEP_UNITS; width <= MAX_SIDE_UNITS; width += WIDTH_STEP_UNITS) {
        if (const std::optional<int> height = arrange(cells, width); height && *height <= width)
            return *height;
    }
    throw std::runtime_error(fmt::format("the pictures do not fit in {0} x {0} units", MAX_SIDE_UNITS));
}

} // namespace

Packing pack(const Pictures& pictures, int scale)
{
    if (pictures.empty())
        throw std::runtime_error("there are no pictures to pack");
    std::vector<Cell> cells;
    // A picture 100 pixels wide at 2x and its 50 pixel version at 1x both give 54 units.
    for (const auto& [name, image] : pictures)
        cells.push_back({name, image.width() / scale + 2 * MARGIN_UNITS, image.height() / scale + 2 * MARGIN_UNITS});
    const int height = arrangeSquarely(cells);
    int width = 0;
    for (const Cell& cell : cells)
        width = std::max(width, cell.x + cell.width);

    Packing packing{Image(width * scale, height * scale), core::Value::List()};
    std::ranges::sort(cells, {}, &Cell::name);
    for (const Cell& cell : cells) {
        const Image& image = pictures.at(cell.name);
        const int x = (cell.x + MARGIN_UNITS) * scale;
        const int y = (cell.y + MARGIN_UNITS) * scale;
        packing.image.paste(image, x, y, MARGIN_UNITS * scale);
        packing.regions.push(core::Value::Map{
            {"name", cell.name}, {"x", x}, {"y", y}, {"width", image.width()}, {"height", image.height()}});
    }
    return packing;
}

} // namespace bake
