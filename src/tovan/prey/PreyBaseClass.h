#pragma once

#include "lib/armature/ArmatureInstance.h"
#include "lib/utils/FieldOfView.h"
#include "tovan/koi/PreyAttributesClass.h"
#include "tovan/koi/Quarry.h"
#include "tovan/model/tuning/PondTuning.h"
#include "tovan/prey/PreySteering.h"

namespace tovan {

/// One small creature for the koi to hunt. It cruises until it sees the koi, then flees, turning at a limited rate and
/// keeping under the speed that its alarm allows. A kind builds its look in `initialize` and then calls
/// `InitialBehavior`. The prey population owns it, and disposing it is its death.
class PreyBaseClass : public Quarry {
public:
    enum Alarm { NORMAL, PREDATOR_DETECTED, FATAL };

    PreyBaseClass(ScreenPondClass& pond, const PreyKind& kind);

    bool CanAddToPond() const { return true; }
    /// Puts it somewhere off screen but inside the rim, hidden until its first update.
    void AddToPond();
    /// The tick is the game clock in milliseconds.
    void FrameUpdate(double seconds, int tick);
    void Eaten() override { Die(); }
    void Die() { dispose(); }

    bool IsEdible() const override { return !_dead && _attributes.edible() > 0; }
    bool CanBeEaten(PlayerFishClass&) override { return true; }
    int Type() const override { return _type; }
    int FoodPoints() const override { return _foodPoints; }
    int EnergyPoints() const override { return _energyPoints; }
    Alarm Status() const { return _status; }

    /// As it was last worked out, unless asked to do so again.
    lib::Vector2 VectorFromFishToPrey(bool recalculate = false);
    bool CanSeePredator() const { return _sight && _sight->CheckInside(_fromFish); }
    /// Seconds between two choices of direction.
    double TurnCooldown() const;

    void SetPosition(lib::Vector2 position);
    void SetSteerAngle(double angle) override;
    // Measured once: bounds are costly, and are asked for in every frame.
    double width() const override { return Size().width; }
    double height() const override { return Size().height; }

protected:
    static constexpr double USUAL_SIGHT_ANGLE = 1.67 * lib::Common::PI;

    /// Angles are radians, relative to the heading at which the turn began.
    struct Turn {
        double target = 0;
        /// Per frame, however long the frame is.
        double step = 0;
        double done = 0;
        bool running = false;
    };

    static double RandomiseAttribute(double value);

    virtual void InitialBehavior(double sightAngle = USUAL_SIGHT_ANGLE);
    virtual void DestroyDataWhenDie();
    virtual void EnterLayer();
    virtual void UpdateStatus();
    virtual bool CanCalmDown() const { return true; }
    virtual void UpdateVelocity(double seconds);
    virtual void PerformMove(double seconds);
    /// Only while on screen.
    virtual void FrameRender() {}

    void ShowArmature(std::string name, const lib::ArmatureInstance::Options& options = {.animation = "swim"});
    void StatusChangedTo(Alarm status);
    void MakeMeEdible(bool edible);

    double AboutToTurnSoGetNewTargetAngle();
    void BeginTurn(double angle, double seconds);
    void PerformTurn();

    /// Without a direction it takes a random one, and faces it.
    void SetVelocity(double speed, std::optional<lib::Vector2> direction = {});
    /// Without a direction, along the velocity.
    void SetAcceleration(double value, std::optional<lib::Vector2> direction = {});
    void Accelerate(double seconds);
    /// That of the present alarm.
    double SpeedCap() const;
    void LimitSpeed(double cap);

    ScreenPondClass& _pond;
    PreyAttributesClass _attributes{Effects()};
    /// Empty for a kind that is drawn otherwise.
    std::optional<lib::ArmatureInstance> _armature;
    Alarm _status = NORMAL;
    Alarm _previousStatus = NORMAL;
    Turn _turn;
    double _turnTimer = 0;
    /// The plant that drew it at the last choice of direction.
    core::Ref<ThreeLayerPlant> _hidingPlace;

private:
    void onDispose() override;
    core::Size Size() const;
    lib::Vector2 RandomPlaceOffScreen() const;

    static inline lib::Vector2 _cachedFishPosition;

    int _type;
    int _foodPoints;
    int _energyPoints;
    PreySteering _steering;
    std::optional<lib::FieldOfView> _sight;
    lib::Vector2 _fromFish;
    EffectsClass::Effect _inedible;
    mutable core::Size _size;
};

} // namespace tovan
