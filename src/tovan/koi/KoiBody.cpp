/*
 * Builds the visible body of a koi and keeps its parts in step with the spine. The constructor
 * makes the skinned mesh, gives one controller a swimming and a turning animation, and adds fins,
 * tail and eyes to the koi as children. For each frame the owner picks a blend with
 * `ChooseAnimation`, and `Animate` first bends the skeleton and then lays fins and tail along it.
 * Turning and eyes can be absent, so both are checked before use.
 */
#include "tovan/koi/KoiBody.h"

#include "lib/scene/SkeletalAnimationController.h"
#include "tovan/koi/FinClass.h"
#include "tovan/koi/FishEyesClass.h"
#include "tovan/koi/FishSkeletalMeshDataClass.h"
#include "tovan/koi/MovingObject.h"
#include "tovan/koi/SkeletalAnimationFishSwimmingClass.h"
#include "tovan/koi/SkeletalAnimationFishTurningClass.h"
#include "tovan/koi/TailClass.h"
#include "tovan/shell/AssetManagerClass.h"

#include <stdexcept>

namespace tovan {

namespace {

using Swimming = SkeletalAnimationFishSwimmingClass;
using Turning = SkeletalAnimationFishTurningClass;

constexpr double BODY_SCALE = 1.5;
constexpr int FIN_BONE = 1;
constexpr double FIN_OFFSET_VERTEBRAE = 2;
constexpr core::Point TAIL_SCALE{0.1, 0.3};

/// Radians still to turn, from which the spine trails the head.
constexpr double SHARP_TURN = 0.3;
/// A spine that trails by this weight goes on doing so while it is bent by so many radians.
constexpr double TRAILING_WEIGHT = 0.9;
constexpr double STILL_BENT = 0.6;
constexpr double INTO_TURN_SECONDS = 0.05;
constexpr double INTO_SWIM_SECONDS = 1;

double SizeFactor(int level)
{
    // Levels outside 1 to 4 are clamped. Level 1 gives 0.54 and level 4 gives 1.05, so a grown
    // body has a scale of 1.5 * 1.05 = 1.575 and its vertebrae are 13.125 units apart.
    return 0.37 + 0.17 * std::clamp(level, 1, KoiBody::FULL_GROWN_LEVEL);
}

template <class Rider>
BoneRider::Textures TexturesOf()
{
    const AssetManagerClass& assets = *AssetManagerClass::Obj;
    return {assets.getTexture(Rider::TEXTURE_NAME), assets.getTexture(Rider::GLOW_TEXTURE_NAME)};
}

} // namespace

// `_scale` must be initialised first, because the mesh and `VertebraeSpacing` read it in the
// initialisers that follow.
KoiBody::KoiBody(MovingObject& koi, const Build& build)
    : _scale(BODY_SCALE * SizeFactor(build.level)),
      _finColour(build.finColour),
      _mesh(FishSkeletalMeshDataClass::createFishMesh(build.skin, _scale, MAX_FISH_LENGTH, VERTEBRAE)),
      _controller(std::make_unique<lib::SkeletalAnimationController>(_mesh->skeleton())),
      _turning(std::make_shared<Turning>(_mesh->skeleton(), VertebraeSpacing()))
{
    // The lambda refers to the koi and reads its present speed, so the koi must outlive the
    // controller.
    _controller->addAnimation(std::make_shared<Swimming>(
        _mesh->skeleton(), [&koi] { return koi.Speed(); }, VertebraeSpacing(), _scale, build.topSpeed));
    _controller->addAnimation(_turning);

    // The order in which children are added is the drawing order: fins under the mesh, tail and
    // eyes over it.
    for (const bool flipped : {false, true})
        _fins[flipped] = koi.addChild(scene::make<FinClass>(*_mesh, FIN_BONE, FIN_OFFSET_VERTEBRAE * VertebraeSpacing(),
                                                            flipped, TexturesOf<FinClass>()));
    koi.addChild(_mesh);
    _tail = koi.addChild(scene::make<TailClass>(*_mesh, VERTEBRAE - 1, VERTEBRAE - 2, TAIL_SCALE.x, TAIL_SCALE.y,
                                                TexturesOf<TailClass>()));
    if (build.hasEyes)
        _eyes = koi.addChild(scene::make<FishEyesClass>(
            SizeFactor(build.level), AssetManagerClass::Obj->getTextures(FishEyesClass::FRAME_PREFIX)));
    // Puts fins and tail in place before the first `Animate`, with no time passing.
    PlaceFinsAndTail(0, 0);
}

KoiBody::~KoiBody()
{
    // The koi holds these parts as children too, so dropping the pointers alone would not take
    // them off it.
    for (scene::DisplayObject* const part : std::initializer_list<scene::DisplayObject*>{
             _fins[0].get(), _fins[1].get(), _mesh.get(), _tail.get(), _eyes.get()})
        if (part)
            part->dispose();
}

double KoiBody::HeadLength() const
{
    return VertebraeSpacing() * FishSkeletalMeshDataClass::_rib.front();
}

lib::Vector2 KoiBody::JointIn(const scene::DisplayObject& space, int bone) const
{
    const lib::Bone* const found = _mesh->skeleton().getBoneAt(bone);
    if (!found)
        throw std::out_of_range("A koi's spine has no joint " + std::to_string(bone));
    return lib::Vector2::MakeFromPoint(_mesh->transformTo(&space).apply(found->Joint()));
}

void KoiBody::ChooseAnimation(double pendingTurn, bool forceTurning)
{
    // Keeps a sharp turn from being cut short once the head has come round. With 0.1 radians
    // pending, a spine bent by 0.7 at weight 0.95 goes on trailing; at weight 0.5 it would go back
    // to swimming. Turning fades in within 0.05 seconds, swimming takes a whole second.
    const bool stillBent = _turning && _turning->CumulativeAngleBetweenHeadings() > STILL_BENT &&
                           _turning->blendWeight() > TRAILING_WEIGHT;
    if (std::abs(pendingTurn) > SHARP_TURN || stillBent || forceTurning)
        _controller->blendTo<Turning>(1, INTO_TURN_SECONDS);
    else
        _controller->blendTo<Swimming>(1, INTO_SWIM_SECONDS);
}

void KoiBody::SwimOnly()
{
    // The exchange makes a second call do nothing, and the null pointer ends the bend test in
    // `ChooseAnimation`.
    if (!std::exchange(_turning, nullptr))
        return;
    _controller->removeAnimationByClass<Turning>();
    _controller->blendTo<Swimming>(1, 0);
}

void KoiBody::SetSwimSequenceIndex(double phase)
{
    _controller->getAnimation<Swimming>()->SetSwimSequenceIndex(phase);
}

void KoiBody::Animate(double seconds, double tick)
{
    _controller->updateAnimation(seconds);
    PlaceFinsAndTail(seconds, tick);
}

void KoiBody::PlaceFinsAndTail(double seconds, double tick)
{
    for (const auto& fin : _fins)
        fin->Update(seconds, tick, _finColour, _scale);
    _tail->Update(_finColour, _scale);
}

void KoiBody::Blink(double tick)
{
    if (_eyes && tick > _eyes->NextTick())
        _eyes->Tick(tick);
}

void KoiBody::SetPained(bool pained)
{
    // The player's koi calls this in every frame, so only a change is passed on.
    if (_eyes && _eyes->Pained() != pained)
        _eyes->SetPained(pained);
}

void KoiBody::SetTailGlowing(bool glowing)
{
    _tail->SetGlowing(glowing);
}

void KoiBody::SetFinsGlowing(bool glowing)
{
    for (const auto& fin : _fins)
        fin->SetGlowing(glowing);
}

} // namespace tovan
