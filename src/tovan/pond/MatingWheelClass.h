#pragma once

#include "lib/utils/Vector2.h"
#include "tovan/pond/RadialBurst.h"

namespace tovan {

class EggDataClass;
class FishClass;
class PartnerFishClass;
class ScreenPondClass;

/// The mating dance: two koi circle a centre on opposite sides while the camera closes in, and the egg appears between
/// them. It waits some time for the server's egg; the intro's dance makes its own. `PondBreeding` owns it.
class MatingWheelClass final : public core::Object {
public:
    /// The first koi is the player's, or in the intro a scripted parent. `onStop` may drop the dance.
    MatingWheelClass(ScreenPondClass& pond, lib::Vector2 centre, FishClass& first, PartnerFishClass& partner,
                     core::Callback<> onStop);

    /// False once the circling has ended. One egg is laid in a dance: one that comes after it is taken but not laid.
    bool SpawnEggs(std::shared_ptr<EggDataClass> egg);
    /// Until it has stopped. `now` is the game clock in milliseconds.
    void FrameUpdate(double seconds, int now);

    bool MatingStopped() const { return _phase == Phase::Stopped; }
    lib::Vector2 Position() const { return _centre; }

private:
    enum class Phase { Circling, Parting, Stopped };

    void MoveKoi(double seconds, int now);
    void Circle(double lastTime);
    void OnRaysGathered();
    /// The intro's egg, from its parents' texts. False when reading them wiped the game state: the dance then goes no
    /// further.
    [[nodiscard]] bool SpawnIntroEgg();
    void LayEgg();
    void EndCircling(double seconds, int now);
    void Stop();
    void Finish();
    void ZoomOut();

    ScreenPondClass& _pond;
    lib::Vector2 _centre;
    core::Ref<FishClass> _first;
    core::Ref<PartnerFishClass> _partner;
    bool _intro;
    core::Callback<> _onStop;
    RadialBurst _rays;

    Phase _phase = Phase::Circling;
    double _angle = 0;
    /// Held from its arrival until it is laid.
    std::shared_ptr<EggDataClass> _egg;
    bool _eggArrived = false;
    bool _eggLaid = false;

    // Seconds since the first frame.
    double _time = 0;
    double _eggTime = 0;
    double _circlingEnd;
    double _zoomOutEnd;
    std::optional<int> _startMs;
};

} // namespace tovan
