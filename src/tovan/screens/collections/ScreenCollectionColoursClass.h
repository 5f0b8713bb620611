#pragma once

#include "tovan/screens/collections/ColoursScreen.h"

namespace tovan {

/// Lists the koi of one half of a pattern, and sells clones of those collected. The navigator owns it.
class ScreenCollectionColoursClass final : public ColoursScreen {
public:
    ScreenCollectionColoursClass() : ColoursScreen(CollectionKind::Koi) { _showPearls = true; }

private:
    void initializeHandler() override;
    void AskToClone(const KoiLook& look);
    void BuyClone(const KoiLook& look);
    void yesGotoInboxButton_triggeredHandler();
};

} // namespace tovan
