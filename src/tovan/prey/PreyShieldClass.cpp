/*
 * Keeps the armour as a list of plate numbers and takes plates off its back, both for wear at the
 * start and for bites. Each plate lost is hidden on the armature and replaced by a loose picture
 * that drifts off and fades. The koi's attempts to eat come in through CanBeEaten, which refuses
 * until the list is empty.
 */
#include "tovan/prey/PreyShieldClass.h"

#include "lib/utils/Arrays.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Image.h"
#include "platform/scene/Tween.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/prey/PreyManagerClass.h"
#include "tovan/shell/AssetManagerClass.h"

namespace tovan {
namespace {

constexpr const char* ARMATURE = "PreyShieldFish";
/// The one that every shield has, and loses first.
constexpr int FRONT_PLATE = 4;
constexpr int PLATES_PER_BITE = 2;
/// Of having been bitten before, drawn twice.
constexpr double WEAR_CHANCE = 0.3;
constexpr double BITE_INTERVAL_MS = 1000;
constexpr double FALL_SECONDS = 3;
constexpr double FALL_DISTANCE = 50;

} // namespace

void PreyShieldClass::initialize()
{
    ShowArmature(ARMATURE);
    for (int plate = 0; plate <= FRONT_PLATE; ++plate)
        ShowPlate(plate, true);
    lib::Common::ShuffleVectorInt(_plates);
    for (int fight = 0; fight < 2; ++fight)
        if (core::random().chance(WEAR_CHANCE))
            KnockOffPlates();
    // Added after the shuffle and the wear, so it is still on and falls first. An unworn shield
    // has five plates: three bites take 2, 2 and 1, and a fourth can eat the prey.
    _plates.push_back(FRONT_PLATE);
    InitialBehavior();
}

// More than a question: a refusal may cost plates and start the koi's bite animation.
bool PreyShieldClass::CanBeEaten(PlayerFishClass& koi)
{
    const double now = core::Scheduler::current().elapsedMs();
    // Checked before the plates, so the bite that bares the prey cannot be followed by a fatal one
    // within the same second.
    if (_lastBite && now - *_lastBite < BITE_INTERVAL_MS)
        return false;
    if (_plates.empty())
        return true;
    PreyManagerClass::PlayBiteSound();
    KnockOffPlates();
    _lastBite = now;
    koi.PlayBiteAnimation();
    return false;
}

void PreyShieldClass::KnockOffPlates()
{
    for (int count = 0; count < PLATES_PER_BITE && !_plates.empty(); ++count) {
        ShowPlate(_plates.back(), false);
        DropPlate(_plates.back());
        _plates.pop_back();
    }
}

void PreyShieldClass::ShowPlate(int plate, bool shown)
{
    if (armature::Bone* bone = _armature->GetBone("headPattern" + (plate == 0 ? "" : std::to_string(plate))))
        bone->setVisible(shown);
}

void PreyShieldClass::DropPlate(int plate)
{
    const scene::Atlas* atlas = AssetManagerClass::Obj->ArmatureFactory().atlas(ARMATURE);
    if (!parent() || !atlas)
        return;
    // The pictures count from 1, so plate 4 is number 05.
    const auto image =
        scene::make<scene::Image>(atlas->texture("Shield_Fish/S_Fish_Plate_0" + std::to_string(plate + 1)));
    image->alignPivot();
    image->setPosition(position());
    image->setRotation(rotation());
    // Goes in at the prey's own index, and so beneath it. As a child of the parent, it stays
    // behind when the prey swims on.
    parent()->addChildAt(image, parent()->childIndex(*this));

    const double drift = FALL_DISTANCE * std::sin(core::random().between(0, lib::Common::TWO_PI));
    scene::tween(*image, FALL_SECONDS)
        .position(x() + drift, y() + drift)
        .alpha(0)
        .onComplete({*image, &scene::Image::dispose});
}

} // namespace tovan
