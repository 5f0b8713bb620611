#pragma once

#include "tovan/screens/collections/PatternsScreen.h"

namespace tovan {

/// Lists the patterns of which the player has had a koi. The navigator owns it.
class ScreenCollectionPatternsClass final : public PatternsScreen {
public:
    ScreenCollectionPatternsClass();

private:
    void initializeHandler() override;
};

} // namespace tovan
