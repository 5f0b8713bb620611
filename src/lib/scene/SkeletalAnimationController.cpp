/*
 * Blends the poses of several animations into one skeleton pose per frame. A cross-fade is set up
 * by blendToAnimationIndex as a start weight and a change for each layer, and SetFadeProgress
 * turns these into present weights. Each update moves the weights first, then lets the animations
 * compute their poses, and then writes the weighted sums to the skeleton.
 */
#include "lib/scene/SkeletalAnimationController.h"

#include <algorithm>
#include <cmath>

namespace lib {

namespace {

void AddWeighted(Vector3D& sum, Vector3D part, double weight)
{
    sum = {sum.x + part.x * weight, sum.y + part.y * weight, sum.z + part.z * weight};
}

} // namespace

void SkeletalAnimationController::addAnimation(std::shared_ptr<SkeletalAnimation> animation)
{
    // Equal bone counts let BlendBone use the skeleton's bone numbers as indices into every layer.
    if (!_skeleton || animation->numBones() != _skeleton->numBones())
        return;
    _layers.push_back({std::move(animation)});
    // Zero seconds completes the fade at once, so the first layer has weight 1 before any update.
    if (_layers.size() == 1)
        blendToAnimationIndex(0, 1, 0, true);
}

void SkeletalAnimationController::blendToAnimationIndex(int index, double weight, double seconds, bool force)
{
    if (index < 0 || index >= std::ssize(_layers))
        return;
    const Layer& chosen = _layers[index];
    weight = std::clamp(weight, 0.0, 1.0);
    // Compares with the target, not the present weight, so a fade under way is not restarted.
    // _fadeSeconds returns to 0 at the end of a fade, so a later request with a duration sets up a
    // new one.
    if (!force && std::abs(seconds - _fadeSeconds) < EPSILON_BLEND_WEIGHT &&
        std::abs(chosen.startWeight + chosen.change - weight) < EPSILON_BLEND_WEIGHT)
        return;

    const double remainder = 1 - weight;
    double othersSum = 0;
    for (const Layer& layer : _layers)
        othersSum += &layer == &chosen ? 0 : layer.weight;
    // With nothing to share out, the others go to 0, which also avoids dividing by a zero sum.
    const bool othersShare = othersSum > EPSILON_BLEND_WEIGHT && remainder > EPSILON_BLEND_WEIGHT;
    for (Layer& layer : _layers) {
        // With weights 0.1, 0.6 and 0.3, taking the first to 0.7 leaves 0.3 for the others, which
        // get 0.6 / 0.9 * 0.3 = 0.2 and 0.1.
        const double share = othersShare ? layer.weight / othersSum * remainder : 0;
        // Starting from the present weight keeps an interrupted fade from jumping.
        layer.startWeight = layer.weight;
        layer.change = (&layer == &chosen ? weight : share) - layer.weight;
    }

    _fadeSeconds = std::max(seconds, 0.0);
    _fadeElapsed = 0;
    if (_fadeSeconds == 0)
        SetFadeProgress(1);
}

std::vector<double> SkeletalAnimationController::blendWeights() const
{
    std::vector<double> weights;
    weights.reserve(_layers.size());
    for (const Layer& layer : _layers)
        weights.push_back(layer.weight);
    return weights;
}

void SkeletalAnimationController::updateAnimation(double seconds)
{
    if (!_skeleton)
        return;
    AdvanceWeights(seconds);
    for (const Layer& layer : _layers)
        layer.animation->updateAnimation(seconds);
    // The reset waits until the animations have run, as they may read the last frame's pose, and
    // precedes BlendBone, which leaves the transform of an unanimated bone untouched.
    _skeleton->resetBoneTransformations();
    for (int bone = 0; bone < _skeleton->numBones(); ++bone)
        BlendBone(bone);
    _skeleton->updateBoneTransformations();
}

void SkeletalAnimationController::onDispose()
{
    _skeleton = nullptr;
    _layers.clear();
    Object::onDispose();
}

void SkeletalAnimationController::SetFadeProgress(double progress)
{
    for (Layer& layer : _layers) {
        layer.weight = layer.startWeight + layer.change * progress;
        layer.animation->setBlendWeight(layer.weight);
    }
}

void SkeletalAnimationController::AdvanceWeights(double seconds)
{
    if (_fadeSeconds == 0)
        return;
    _fadeElapsed += seconds;
    // The cap stops a long frame from overshooting: 0.25 seconds into a fade of 0.2 gives 1.25,
    // taken as 1.
    SetFadeProgress(std::min(_fadeElapsed / _fadeSeconds, 1.0));
    if (_fadeElapsed >= _fadeSeconds)
        _fadeSeconds = 0;
}

void SkeletalAnimationController::BlendBone(int bone)
{
    // Angles and scales are summed as plain numbers, so a bone keeps its size only while the weights sum to 1.
    MatrixHelper::Decomposition blend;
    Vector3D position;
    for (const Layer& layer : _layers) {
        if (layer.weight <= EPSILON_BLEND_WEIGHT)
            continue;
        const auto parts = MatrixHelper::DecomposeMatrix(layer.animation->boneMatrices()[bone]);
        AddWeighted(blend.translation, parts.translation, layer.weight);
        AddWeighted(blend.eulerAngles, parts.eulerAngles, layer.weight);
        AddWeighted(blend.scale, parts.scale, layer.weight);
        AddWeighted(position, layer.animation->computedBoneWorldPositions()[bone], layer.weight);
    }
    _skeleton->boneWorldPositions()[bone] = position;
    // A bone that nothing animates stays at rest.
    if (blend.scale != Vector3D{})
        _skeleton->bones()[bone].relativeTransform = MatrixHelper::RecomposeMatrix(blend);
}

} // namespace lib
