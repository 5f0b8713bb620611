#pragma once

#include "tovan/screens/collections/PatternsScreen.h"

namespace tovan {

/// Lists the patterns of which the player has a dragon. It loads each pattern's textures as the list reaches it, and
/// frees them all when it is left, unless for the colour pages, which draw from them. The navigator owns it.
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
    void OnDemandTextureLoaded();
    void DisposeDragonTextures();

    bool _waitingForTextures = false;
    bool _freeTexturesOnLeave = true;
};

} // namespace tovan
