#pragma once

#include "tovan/pond/DamageFrame.h"
#include "tovan/pond/KoiSurroundings.h"
#include "tovan/pond/PondAscension.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/PondEntry.h"
#include "tovan/pond/PondFrame.h"
#include "tovan/pond/PondHints.h"
#include "tovan/pond/PondHousekeeping.h"
#include "tovan/pond/PondLevels.h"
#include "tovan/pond/PondPortal.h"
#include "tovan/pond/PondRim.h"
#include "tovan/pond/PondSteering.h"
#include "tovan/pond/PondWorld.h"
#include "tovan/pond/ScreenPondClass.h"

namespace tovan {

class TreasureManagerClass;

/// What the pond screen is made of, open to its jobs. A job keeps the screen and reaches the others through it, though
/// not yet in its constructor.
struct PondParts {
    PondParts(ScreenPondClass& screen, core::Size size) : pond(screen), world(screen, size) {}

    ScreenPondClass& pond;
    PondWorld world;

    // Over the world, from the bottom up; made when the screen is loaded.
    std::shared_ptr<DamageFrame> damageFrame;
    std::shared_ptr<GemCraftingButtonControllerClass> gemButton;
    std::shared_ptr<InfoPanelControllerClass> infoPanels;
    std::shared_ptr<ScreenPondHeaderClass> header;
    /// In the world, over the plants.
    std::shared_ptr<FullScreenCircularGaugeClass> ringGauge;

    // Replaced at every koi's entry.
    std::shared_ptr<PlayerFishClass> koi;
    std::shared_ptr<DecoratorManagerClass> decorations;
    std::shared_ptr<PreyManagerClass> prey;
    std::shared_ptr<TreasureManagerClass> treasures;

    // The jobs
    KoiSurroundings surroundings{pond};
    PondEntry entry{pond};
    PondFrame frame{pond};
    PondHousekeeping housekeeping{pond};
    PondSteering steering{pond};
    PondLevels levels{pond};
    PondHints hints{pond};
    PondRim rim{pond};
    PondPortal portal{pond};
    PondBreeding breeding{pond};
    PondAscension ascension{pond};
};

} // namespace tovan
