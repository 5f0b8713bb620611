#pragma once

#include "tovan/screens/collections/CollectionProgress.h"
#include "tovan/ui/ListItemRendererBaseClass.h"

// The rows of the dragon collections. Their lists own them.

namespace tovan {

class ColourSwatch;
class DragonTextures;

/// A row with a dragon, which it composes from on-demand textures that must be loaded already.
class ListItemRendererDragonBase : public ListItemRendererBaseClass {
protected:
    void initialize() override;

    void CreateDragonFromColourAndPatternIndex(const KoiLook& look);
    void CreateDragonSilhouette();

    /// The only holder of the composed texture, which goes when it is replaced.
    std::shared_ptr<scene::Image> _dragon;
};

/// One half of a pattern: its showcase dragon, and how far the player has got with it. It tells the textures which
/// item it shows, and draws its dragon once they have it.
class ListItemRendererDragonPattern final : public ui::Row<CollectionContext, ListItemRendererDragonBase> {
public:
    explicit ListItemRendererDragonPattern(std::shared_ptr<DragonTextures> textures) : _textures(std::move(textures))
    {
        _playTouchEffect = true;
    }

private:
    void initialize() override;
    void commitData() override;
    void postLayout() override;
    void onDispose() override;

    void ShowDragonWhenReady();

    std::shared_ptr<DragonTextures> _textures;
    /// For the textures of its item.
    bool _waiting = false;

    std::shared_ptr<scene::Image> _glow;
    std::shared_ptr<CollectionProgress> _progress;
};

/// A page with one dragon, or the silhouette of one still to be earned.
class ListItemRendererDragonColour final : public ui::Row<CollectionColour, ListItemRendererDragonBase> {
public:
    /// With this gap between them, a row fills a page.
    static constexpr double GAP = 10;

    ListItemRendererDragonColour() { _createTouchHandler = _createDivider = false; }

private:
    void initialize() override;
    void commitData() override;
    core::Size measure() override;
    void postLayout() override;

    std::shared_ptr<ui::Label> _name;
    std::shared_ptr<ColourSwatch> _swatch;
};

} // namespace tovan
