/*
 * Draws the path once, from the progress passed to the constructor, and does not follow later
 * changes. The constructor reduces that progress to a count of opened portals, from which both the
 * bar and the symbols are lit, so the two agree.
 */
#include "tovan/screens/koi/PathToAscension.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/model/GemProgressDataClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

constexpr int PORTALS = static_cast<int>(art::portalSymbolOnTextures.size());
constexpr double SYMBOL_SPACING = 51;
constexpr double WIDTH = PORTALS * SYMBOL_SPACING;
constexpr double BAR_TOP = 22, SYMBOLS_TOP = 56;

} // namespace

PathToAscension::PathToAscension(const GemProgressDataClass& gems)
{
    setSize(WIDTH, SYMBOLS_TOP + SYMBOL_SPACING);
    setTouchable(false);
    lib::ControlsHelper::CreateLabel(lib::Loc::T("Path to ascension", "IDS_FISH_DETAILS_PATH_TO_ASCENSION"),
                                     styles::FISH_STATS_LABEL, this)
        ->setAnchors({.left = 4, .right = 4, .top = 0});
    // The current level counts only once its portal is open: level 3 gives 3 when open and 2 when
    // not. The clamp turns level 0 with a closed portal, which would be -1, into 0.
    const int opened = std::clamp(gems.PortalLevel() - (gems.PortalOpened() ? 0 : 1), 0, PORTALS);
    CreateIndicator(opened);
    CreatePortalSymbols(opened);
}

void PathToAscension::CreateIndicator(int opened)
{
    addChild(art::koi2dragonIndicatorTexture.Image())->setY(BAR_TOP);
    const double share = static_cast<double>(opened) / PORTALS;
    const auto lit = addChild(art::koi2dragonIndicatorWhiteTexture.Image());
    lit->setY(BAR_TOP);
    // Cropping and scaling go together, so the lit bar is cut off and not squeezed: with 2 of 8
    // opened, the left quarter of the texture is drawn at a quarter of the width.
    lit->setTextureCoordinates({0, 0, share, 1});
    lit->setScaleX(share);
}

void PathToAscension::CreatePortalSymbols(int opened)
{
    for (int index = 0; index < PORTALS; ++index) {
        const auto& pictures = index < opened ? art::portalSymbolOnTextures : art::portalSymbolOffTextures;
        ui::centreAt(*addChild(pictures[index].Image()),
                     {(index + 0.5) * SYMBOL_SPACING, SYMBOLS_TOP + SYMBOL_SPACING / 2});
    }
}

} // namespace tovan
