#pragma once

#include "platform/ui/List.h"
#include "tovan/screens/collections/PatternsScreen.h"

namespace tovan {

class DragonTextures;
class ListItemRendererDragonPattern;

/// Lists the patterns of which the player has a dragon. Only the rows near those in sight keep their patterns'
/// textures loaded; all go when the screen is left, except the tapped pattern's, which the colour pages draw from. The
/// navigator owns it.
class ScreenDragonsPatternsClass final : public PatternsScreen {
public:
    ScreenDragonsPatternsClass();

private:
    void initializeHandler() override;
    void onBackButton() override;
    void onDispose() override;
    void AddNextListItem() override;
    void OpenColours(const CollectionContext& half) override;

    bool HaveDragonsAscended() const { return !_halves.empty(); }
    void StartFilling();
    void OnDemandTextureLoaded(const core::Event& event);
    /// Whether the row that comes next may show as soon as it is added.
    bool NextRowComesInSight();

    std::shared_ptr<DragonTextures> _textures;
    std::shared_ptr<ui::List<ListItemRendererDragonPattern>> _list;
    bool _waitingForTextures = false;
};

} // namespace tovan
