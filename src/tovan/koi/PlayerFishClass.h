#pragma once

#include "tovan/koi/BoostTrail.h"
#include "tovan/koi/FishClass.h"
#include "tovan/pond/OrbClass.h"

namespace lib {
class ArmatureInstance;
}

namespace tovan {

/// The koi that the player steers: plants sting it, the rim turns it back, and it eats, grows and carries boosts. The
/// pond owns one at a time.
class PlayerFishClass final : public FishClass {
public:
    /// Without a record this reports an error, and the koi has no body.
    PlayerFishClass(KoiPond& pond, std::shared_ptr<GeneticsClass> genetics);
    ~PlayerFishClass() override;

    void FrameUpdate(double seconds, int tick, bool fingerDown, Target tap, const Quarry* touchedPrey) override;
    /// Always at its own easy pace.
    void RemoteFrameUpdate(double seconds, int tick, Target target = {}, bool forceFlow = false,
                           std::optional<double> speed = {}) override;
    void Refresh() override;

    /// `toPrey` leads from the koi to the prey.
    bool CanEat(Quarry& prey, lib::Vector2 toPrey);
    void Eat(Quarry& prey);
    void PlayBiteAnimation();
    /// For when the record has gained a level.
    void LevelUp();

    /// Adds points to `GeneticsClass::eAgility` or `eSpeed` for so many seconds of play. A boost of a kind that is
    /// running can only prolong it.
    void Boost(int attribute, double increase, int seconds);
    bool SpeedGlowing() const { return _speedTrail.has_value(); }
    void SetSpeedGlowing(bool glowing);
    bool AgilityGlowing() const { return _agilityTrail.has_value(); }
    void SetAgilityGlowing(bool glowing);

    /// A new orb glides from the source, after so many seconds, and circles the koi.
    std::shared_ptr<OrbClass> AddOrb(OrbClass::Kind kind, int id, const scene::DisplayObject& source, double delay = 0);
    /// Sends the gems off one after another. The one that was added last calls back when it arrives.
    void ReleaseGemOrbsToPortal(const scene::DisplayObject& portal, core::Callback<> onArrive);

    /// The pose of the ascension: from now on the koi stays where it is, faces up and swims in place.
    void SwimUpward() { _swimmingUpward = true; }

private:
    void initialize() override;
    void onDispose() override;

    void HoldPose(double seconds, int tick);
    /// Whether a plant stings the koi.
    bool FeelStings();
    bool IsBeyondRim();
    void FollowWithTrails();
    void SetTrail(std::optional<BoostTrail>& trail, const char* name, bool on);
    void SpeedGlowingStop() { SetSpeedGlowing(false); }
    void AgilityGlowingStop() { SetAgilityGlowing(false); }

    /// Held from construction until `initialize` adopts it.
    std::shared_ptr<GeneticsClass> _firstRecord;
    std::unique_ptr<lib::ArmatureInstance> _bite;
    std::optional<BoostTrail> _speedTrail;
    std::optional<BoostTrail> _agilityTrail;
    /// Every orb ever added, flown ones too, which are empty: an orb's place here spaces out its departure.
    std::vector<core::Ref<OrbClass>> _orbs;
    bool _outsideRim = false;
    bool _swimmingUpward = false;
};

} // namespace tovan
