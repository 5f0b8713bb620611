#pragma once

#include "tovan/pond/EggClass.h"
#include "tovan/pond/RadialBurst.h"

namespace tovan {

class BabyFishClass;
class ScreenPondClass;

/// The pond's one egg, the burst in which it becomes a koi, and the baby koi that then follow the player's.
/// `PondBreeding` owns it.
class PondHatchery final : public core::Object {
public:
    using Babies = std::vector<std::shared_ptr<BabyFishClass>>;

    explicit PondHatchery(ScreenPondClass& pond);

    /// Null while there is none.
    EggClass* Egg() const { return _egg.get(); }
    /// Replaces the egg. It lies beneath the lower of its parents or, without them, a little above the player's koi.
    void LaunchNewEgg(std::shared_ptr<EggDataClass> data, EggClass::Mode mode,
                      const scene::DisplayObject* lowerParent = nullptr);
    void RemoveEgg();
    /// Also calls off a hatching under way.
    void FadeToDestroyEgg();

    /// An egg of the list whose hatching has been asked for; it is played when the pond is next shown.
    const std::shared_ptr<EggDataClass>& EggToHatch() const { return _eggToHatch; }
    void SetEggToHatch(std::shared_ptr<EggDataClass> egg) { _eggToHatch = std::move(egg); }
    /// Hands over the child that the server sent. False when no egg in sight is waiting for one.
    bool HatchEgg(std::shared_ptr<GeneticsClass> child, int collectionEvent);

    const Babies& BabyFish() const { return _babies; }

    /// For every showing of the pond, after the koi has entered or resumed.
    void Refresh();
    void FrameUpdate(double seconds, int now);
    /// Lets go of the babies that have fallen far behind.
    void Tick();
    /// Clears everything away but the egg to hatch.
    void Reset();

private:
    void PlayHatchEggSequence(std::shared_ptr<EggDataClass> data);
    void CompleteEggToFishSequence();
    void HatchAnimationStart(std::shared_ptr<GeneticsClass> child);
    void EggToFishAnimationMidPoint();
    void EggToFishAnimationEnd();
    void HatchInstantly(std::shared_ptr<GeneticsClass> child);
    /// What a newcomer is put beneath.
    const scene::DisplayObject& KoiLayer() const;
    template <class Condition>
    void RemoveBabies(Condition condition);

    ScreenPondClass& _pond;
    std::shared_ptr<EggClass> _egg;
    std::shared_ptr<EggDataClass> _eggToHatch;
    RadialBurst _burst;
    Babies _babies;
};

} // namespace tovan
