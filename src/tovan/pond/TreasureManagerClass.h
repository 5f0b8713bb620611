#pragma once

#include "lib/armature/ArmatureInstance.h"
#include "tovan/model/protocol/TickField.h"

namespace tovan {

class FlowerTreasureClass;
class OrbClass;
class PlayerFishClass;
class ScreenPondClass;

/// Holds the one treasure on offer until a flower opens, shows it on that flower, and gives it to the koi that swims
/// there. The pond makes a new one at every koi's entry.
class TreasureManagerClass final : public core::Object {
public:
    static constexpr int TREASURE_EGG = 1;
    static constexpr int TREASURE_SPEED = TickField::Treasure::SPEED;
    static constexpr int TREASURE_AGILITY = TickField::Treasure::AGILITY;
    static constexpr int TREASURE_PEARL = TickField::Treasure::PEARL;
    static constexpr int TREASURE_GEM_MIN = TickField::Treasure::GEM;
    static constexpr int TREASURE_GEM_MAX = 299;
    static constexpr double TREASURE_MAX_OPEN_DISTANCE = 50;

    /// An offer as the tick's answer brings it; its seed is the identity of the offer.
    struct Treasure : TickField::Treasure {
        bool IsBoost() const { return type == TREASURE_SPEED || type == TREASURE_AGILITY; }
        bool IsGem() const { return type >= TREASURE_GEM_MIN && type <= TREASURE_GEM_MAX; }
        /// A new player's first, which the pond offers itself.
        bool IsStarting() const { return starting; }
    };

    static inline TreasureManagerClass* Obj = nullptr;

    static constexpr int GemIdFromTreasureId(int type) { return type - TREASURE_GEM_MIN; }

    explicit TreasureManagerClass(ScreenPondClass& pond);
    ~TreasureManagerClass() override;

    /// The offer that has not been shown yet.
    const std::optional<Treasure>& UnclaimedTreasure() const { return _unclaimed; }
    /// An offer is dropped while there is another, when it repeats the last, and when the game has nothing to show for
    /// its type.
    void SetUnclaimedTreasure(const TickField::Treasure& offer);
    /// The treasure on its flower; null while none shows.
    const scene::DisplayObject* ShownObject() const;

    void MaybeGiveItemToFlower(FlowerTreasureClass& flower);
    /// What it showed is lost, and may be offered again.
    void RemoveItemFromFlower(FlowerTreasureClass& flower);
    /// Withdraws the treasure, shown or not.
    void GemPortalCraftedHandler();
    void FrameUpdate(double seconds);

private:
    void onDispose() override;

    void Show();
    void ShowArmature(std::string name, int index);
    void Open(PlayerFishClass& koi);
    void GivePearl(core::Point from);
    void GiveGem(PlayerFishClass& koi, int gemId);
    void ClearFlower();

    ScreenPondClass& _pond;
    std::optional<Treasure> _unclaimed;
    std::optional<int> _lastSeed;
    core::Ref<FlowerTreasureClass> _flower;
    /// Runs while the flower bears an unclaimed treasure.
    double _secondsToShow = 0;

    std::optional<Treasure> _shown;
    // A gem shows as an orb, all else as an armature.
    std::optional<lib::ArmatureInstance> _armature;
    core::Ref<OrbClass> _gem;
};

} // namespace tovan
