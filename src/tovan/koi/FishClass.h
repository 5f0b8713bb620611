#pragma once

#include "tovan/koi/KoiBody.h"
#include "tovan/koi/KoiPond.h"
#include "tovan/koi/MovingObject.h"
#include "tovan/koi/Steering.h"

namespace tovan {

class GeneticsClass;
class Quarry;

/// One koi on the screen, with its head at its origin and towards its own -x. In a pond the pond moves it by one of the
/// two frame updates. A screen makes it without a pond, places it (a rotation of pi faces right) and lets it
/// `SwimInPlace`. It is hidden until its first frame.
class FishClass : public MovingObject {
public:
    /// Units a second.
    static constexpr double MIN_SPEED = 3;
    static constexpr scene::Colour SILHOUETTE_COLOUR = 0x4487B1;

    /// A point in the pond, or none.
    using Target = std::optional<lib::Vector2>;

    explicit FishClass(KoiPond* pond = nullptr);

    /// Null makes a silhouette. The orientation is in radians clockwise from facing up.
    void InitialiseFromGenetics(std::shared_ptr<GeneticsClass> genetics, double orientation = 0);
    /// Builds the body anew for the record's level.
    virtual void Refresh();
    /// Takes the body away.
    void Destroy(bool removeGenetics = false, bool destroyTexture = false);

    // In a pond. Ticks are the game clock in milliseconds.

    /// Follows the player's tap: cruises to it, lunges at a touched prey, and glides without one.
    virtual void FrameUpdate(double seconds, int tick, bool fingerDown, Target tap, const Quarry* touchedPrey);
    /// Swims towards the target, or else straight on, at the given speed or at an easy pace of its own. `forceFlow`
    /// keeps the spine trailing the head.
    virtual void RemoteFrameUpdate(double seconds, int tick, Target target = {}, bool forceFlow = false,
                                   std::optional<double> speed = {});
    virtual void FrameRender() { setVisible(true); }
    /// Puts the koi there without swimming.
    void SetPosition(lib::Vector2 position);
    /// Forgets the turn that it was making.
    void ResetTarget() { _steering.ResetTarget(); }
    bool IsLunging(Target tap, const Quarry* touchedPrey) const;
    /// The joint of the spine with that index.
    lib::Vector2 GetStickablePosition(int index) const override;

    // What its abilities and effects allow.
    double EffectiveMaxSpeed() const;
    double EffectiveMaxTurnSpeed() const;
    double EffectiveLungeRange() const;
    double EffectiveLungeAcceleration() const;
    double TurnRate() const { return _steering.TurnRate(); }

    // On a screen

    /// Has the animation clock call `advanceTime` until the koi is disposed or `scene::stopAnimating` is told.
    void SwimInPlace();
    void advanceTime(double seconds);
    /// The phase of the swimming wave, so that koi side by side do not swim in step.
    void SetSwimSequenceIndex(double phase);

    /// Null for a silhouette.
    const std::shared_ptr<GeneticsClass>& Genetics() const { return _genetics; }
    int Level() const;
    std::string DisplayName() const;
    double Scale() const { return _body.value().Scale(); }
    double VertebraeSpacing() const { return _body.value().VertebraeSpacing(); }
    double HeadLength() const { return _body.value().HeadLength(); }

protected:
    // These throw when the koi has none.
    KoiPond& Pond() const { return *_pond; }
    KoiBody& Body() { return _body.value(); }
    GeneticsClass& Record() const;

    void onDispose() override;

    /// Whether a stinging plant holds the koi back in this frame.
    bool _dragging = false;

private:
    void ChooseSkin();
    void Steer(double seconds, int tick, Target target);
    void Glide(double seconds);
    double SpeedTowardsTap(double seconds, bool lunging) const;
    void SwimAhead(double speed);
    void Move(double seconds);
    void Animate(double seconds, int tick, bool forceFlow);
    double SpeedPoints() const;
    double AgilityPoints() const;

    core::Ref<KoiPond> _pond;
    std::shared_ptr<GeneticsClass> _genetics;
    scene::TexturePtr _skin;
    bool _silhouette = false;
    std::optional<KoiBody> _body;
    Steering _steering;
};

} // namespace tovan
