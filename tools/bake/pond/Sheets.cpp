/*
 * Plans two contact sheets for judging the pond by eye. One composes mock screens in the order
 * sunken things, veil, floor, caustics and floating things; the other lists single pictures by
 * name. Both load pictures from the assets folder at 2x, so they show what was baked and need the
 * bake to come first.
 */
#include "bake/pond/Sheets.h"

#include "bake/engine/ContactSheet.h"

namespace bake::pond {
namespace {

constexpr int SCALE = 2;
constexpr core::Point SCREEN{570, 760};
constexpr Colour WATER = Colour::hex(0x5897AA);

// The centre is in screen units, before `SCALE`, and the name is that of a picture in the pond
// atlas.
struct Placed {
    std::string name;
    core::Point centre;
    double rotation = 0;
};

/// What lies beneath the floor, and what lies above the caustics.
struct View {
    std::vector<Placed> sunken;
    std::vector<Placed> afloat;
};

// Later entries cover earlier ones within a list, so a symbol has to follow its base.
const std::array<View, 2> VIEWS = {{
    {{{"Set3_BD_Rock1", {130, 170}, 0.4},
      {"Set3_BD_Rock4", {450, 620}, 2},
      {"Set3_BD_Flower1", {470, 330}},
      {"FlowerClip_01_0019", {270, 420}},
      {"HidingPlant_Bottom", {120, 610}},
      {"StingingPlant_Bottom", {440, 120}}},
     {{"ClickMarkerClass0008", {370, 500}},
      {"HidingPlant_Middle", {123, 607}},
      {"StingingPlant_Middle", {437, 123}},
      {"HidingPlant_Top", {117, 612}},
      {"StingingPlant_Top", {443, 118}}}},
    {{{"SymbolBase", {150, 160}},
      {"Symbol3off", {150, 160}},
      {"SymbolBase", {420, 620}},
      {"Symbol5on", {420, 620}},
      {"Set3_BD_Rock2", {470, 190}, 3},
      {"Set3_BD_Rock5", {90, 600}, 5},
      {"FlowerClip_01_0000", {460, 410}}},
     {{"SymbolEggCenterNormal0000", {285, 380}}, {"SymbolEggBlob0000", {285, 380}}}},
}};

Image sprite(const core::Path& assets, const std::string& name)
{
    return Image::load(assets / Destination::atlas("pond").fileOf(name, SCALE));
}

/// Stretched over the screen's longer side.
Image backdrop(const core::Path& assets, const std::string& name)
{
    const Image tile = Image::load(assets / Destination::folder("textures").fileOf(name, SCALE));
    // The shift of 95 units centres the narrower screen on a square tile; the factor turns screen
    // units into the tile's pixels.
    return Image::shaded(SCREEN.x, SCREEN.y, SCALE, [&](core::Point point) {
        return tile.sample((point + core::Point{(SCREEN.y - SCREEN.x) / 2, 0}) * (tile.height() / SCREEN.y));
    });
}

void place(Image& screen, const core::Path& assets, const std::vector<Placed>& things)
{
    for (const auto& [name, centre, rotation] : things) {
        const Image image = sprite(assets, name);
        // Moving the picture's middle to the origin first makes it turn about its own centre. The
        // screen is in pixels, so the place is scaled.
        screen.paint(image, core::Matrix::translation(-image.width() / 2.0, -image.height() / 2.0)
                                .then(core::Matrix::rotation(rotation))
                                .then(core::Matrix::translation(centre.x * SCALE, centre.y * SCALE)));
    }
}

Image compose(const core::Path& assets, const View& view)
{
    Image screen(SCREEN.x * SCALE, SCREEN.y * SCALE, WATER);
    place(screen, assets, view.sunken);
    const Image floor = backdrop(assets, "FloorCircle");
    const Image caustics = backdrop(assets, "CausticsRender_00");
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            // From the bottom up: the sunken things, a grey-blue veil at 0.4, then the floor at
            // three quarters of its opacity.
            const Colour below = floor.at(x, y).faded(0.75).over(Colour::hex(0x8AA6B0, 0.4).over(screen.at(x, y)));
            const Colour light = caustics.at(x, y).faded(0.4);
            // Light is added rather than blended, so the caustics can only brighten what lies
            // below.
            screen.set(x, y,
                       {below.r + light.r * light.a, below.g + light.g * light.a, below.b + light.b * light.a, 1});
        }
    }
    // Painted after the light, so the floating things get neither veil nor caustics.
    place(screen, assets, view.afloat);
    return screen;
}

} // namespace

void planSheets(Plan& plan)
{
    plan.addSheet("pond/composed", [](const core::Path& assets) {
        ContactSheet sheet(Colour::hex(0x07091E), 2400);
        for (const View& view : VIEWS)
            sheet.add("", compose(assets, view));
        return sheet.render();
    });
    plan.addSheet("pond/things", [](const core::Path& assets) {
        ContactSheet sheet(WATER, 2300);
        // The order of the prefixes is the order on the sheet. The last one takes only marker
        // frames 0000 to 0009.
        for (const char* prefix : {"Set3_BD_Rock", "gemBase", "FlowerClip_01_", "ClickMarkerClass000"})
            for (const core::Path& file : filesUnder(assets / Destination::atlas("pond").folderAt(SCALE)))
                if (file.stem().string().starts_with(prefix))
                    sheet.add(file.stem(), Image::load(file));
        return sheet.render();
    });
}

} // namespace bake::pond
