#pragma once

#include "lib/scene/SkeletalAnimation.h"

#include <optional>

namespace lib {

/// Poses a skeleton by a weighted blend of its animations, and cross-fades their weights. Whoever owns the mesh owns it
/// too; once the skeleton is gone it does nothing. A class stands for the first animation of it or derived from it.
class SkeletalAnimationController final : public core::Object {
public:
    /// The smallest weight that counts.
    static constexpr double EPSILON_BLEND_WEIGHT = 0.001;
    static constexpr double DEFAULT_BLEND_SECONDS = 0.2;

    explicit SkeletalAnimationController(Skeleton& skeleton) : _skeleton(skeleton) {}

    /// The first gets all the weight and later ones none. One made for another number of bones is ignored.
    void addAnimation(std::shared_ptr<SkeletalAnimation> animation);

    template <class Animation>
    bool hasAnimation() const
    {
        return IndexOf<Animation>().has_value();
    }
    template <class Animation>
    std::shared_ptr<Animation> getAnimation() const
    {
        const auto index = IndexOf<Animation>();
        return index ? std::static_pointer_cast<Animation>(_layers[*index].animation) : nullptr;
    }
    /// The other weights stay as they are.
    template <class Animation>
    void removeAnimationByClass()
    {
        if (const auto index = IndexOf<Animation>())
            _layers.erase(_layers.begin() + *index);
    }

    template <class Animation>
    void blendTo(double weight = 1, double seconds = DEFAULT_BLEND_SECONDS, bool force = false)
    {
        if (const auto index = IndexOf<Animation>())
            blendToAnimationIndex(*index, weight, seconds, force);
    }
    /// The others share what is left of the weight in their present proportions. Unless forced, asking again for the
    /// cross-fade that is running changes nothing, so a caller may ask every frame.
    void blendToAnimationIndex(int index, double weight = 1, double seconds = DEFAULT_BLEND_SECONDS,
                               bool force = false);
    /// In the order the animations were added. It makes a list: each frame, ask the animation for its `blendWeight`.
    std::vector<double> blendWeights() const;

    void updateAnimation(double seconds);

private:
    struct Layer {
        std::shared_ptr<SkeletalAnimation> animation;
        double weight = 0;
        // Of the last cross-fade.
        double startWeight = 0;
        double change = 0;
    };

    template <class Animation>
    std::optional<int> IndexOf() const
    {
        for (int index = 0; index < std::ssize(_layers); ++index)
            if (dynamic_cast<const Animation*>(_layers[index].animation.get()))
                return index;
        return std::nullopt;
    }

    void onDispose() override;
    void SetFadeProgress(double progress);
    void AdvanceWeights(double seconds);
    void BlendBone(int bone);

    core::Ref<Skeleton> _skeleton;
    std::vector<Layer> _layers;
    /// 0 while no cross-fade runs.
    double _fadeSeconds = 0;
    double _fadeElapsed = 0;
};

} // namespace lib
