#pragma once

#include "lib/animation/AcceleratorClass.h"
#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"

namespace tovan {

class FishClass;

/// A gem or a pearl that waits on a flower or circles the player's koi, and in the end flies somewhere and disposes
/// itself. It moves on the animation clock while the game is not paused. Its parent owns it; the sprite stays put, and
/// its picture and trail move within it.
class OrbClass final : public scene::Sprite {
public:
    enum class Kind { Gem, Pearl };

    struct Orbit {
        /// From where it glides into its orbit.
        core::Ref<const scene::DisplayObject> source;
        /// Seconds before it appears.
        double delay = 0;
        /// A delayed orb starts a quarter turn ahead of this one.
        core::Ref<const OrbClass> leader = {};
    };

    struct Destination {
        /// Becomes the orb's parent; the point is in its units.
        core::Ref<scene::Sprite> container;
        core::Point point;
        core::Callback<> onArrive = {};
    };

    /// One that waits where it is put. Only a gem has a use for the id.
    OrbClass(Kind kind, int id);
    /// One that circles the koi to which it is added.
    OrbClass(Kind kind, int id, Orbit orbit);

    Kind Type() const { return _kind; }
    void advanceTime(double seconds);

    /// Once the delay is over, it leaves as soon as its orbit heads that way.
    void AccelerateToDestinationFromFishOrbit(Destination destination, double delaySeconds = 0);
    /// It leaves at once, from rest.
    void AccelerateToDestinationFromFlower(Destination destination);

private:
    enum class Phase { Waiting, Delayed, Orbiting, Flying };

    void initialize() override;
    void Step(double seconds);
    void CountDown(double seconds);
    void Circle(const FishClass& koi, double seconds);
    core::Point OrbitPoint(double lag) const;
    void MaybeLeaveOrbit(core::Point last, double seconds);
    void Launch(core::Point last, double seconds);
    void Fly();
    void GatherAt(core::Point point);

    Kind _kind;
    Phase _phase = Phase::Waiting;
    std::shared_ptr<scene::Image> _image;
    std::array<std::shared_ptr<scene::Image>, 5> _trail;

    Orbit _orbit;
    double _secondsInOrbit = 0;
    /// How far the ellipse is turned against the koi, and how far round it the orb is.
    double _ellipseAngle = 0;
    double _orbitAngle = 0;

    std::optional<Destination> _destination;
    /// Negative until the orb may leave its orbit.
    double _secondsFreeToLeave = 0;
    lib::AcceleratorClass _moverX;
    lib::AcceleratorClass _moverY;
};

} // namespace tovan
