#pragma once

#include "lib/utils/Vector2.h"
#include "platform/core/Object.h"
#include "tovan/model/tuning/PondTuning.h"

#include <array>

namespace tovan {

class MovingObject;
class PlayerFishClass;
class PreyBaseClass;
class ScreenPondClass;

/// The prey population around the player's koi. It spawns the kinds that the koi's recipes ask for, drops those left
/// far behind, and picks out what the koi eats. The pond makes a new one at every koi's entry and disposes the old.
class PreyManagerClass final : public core::Object {
public:
    using Prey = std::shared_ptr<PreyBaseClass>;
    /// What the koi eats in one frame, filled from the front.
    using Mouthful = std::array<Prey, 6>;

    static inline PreyManagerClass* Obj = nullptr;

    /// One of the bite sounds, at random.
    static void PlayBiteSound();
    /// Empty for an unknown id. Needs no population.
    static std::string PreyNameFromPreyID(int id);

    explicit PreyManagerClass(ScreenPondClass& pond);
    ~PreyManagerClass() override;

    void ScreenResized(double width, double height);
    /// A level without recipes changes nothing.
    void UpdateAvailablePrey(int portalLevel);
    /// For the pond's half-second tick: culls, then spawns one prey.
    void UpdatePreyTick();
    void NotifyFishGainLevel() { Cull(); }
    /// The tick is the game clock in milliseconds. Without a koi nothing is eaten.
    void FrameUpdate(double seconds, int tick, PlayerFishClass* koi, Mouthful& eaten);

    /// The nearest prey under a touch at this point of the world, or null.
    Prey IsTapOnPrey(lib::Vector2 point) const;
    /// In order of creation. A dead one stays until the next cull.
    const std::vector<Prey>& Preys() const { return _preys; }
    /// Makes one prey of that kind somewhere off screen. Null for a kind that has no row or no class.
    Prey Spawn(int id);
    /// Every sticky prey that clings to the host lets go.
    void DetachStickyPrey(const MovingObject& host);

    // 0 for an unknown id.
    int PreyXpFromType(int id) const;
    int PreyEnergyFromType(int id) const;

private:
    void onDispose() override;
    void Cull();
    void AdmitPending();

    ScreenPondClass& _pond;
    PondTuning _tuning;
    std::vector<int> _spawnableIds;
    std::vector<Prey> _preys;
    /// Made, but not yet allowed into the pond.
    std::vector<Prey> _pending;
    lib::Vector2 _cullExtents;
    int _nameCounter = 0;
};

} // namespace tovan
