#pragma once

#include "lib/utils/Vector2.h"
#include "platform/core/Object.h"
#include "platform/scene/Colour.h"
#include "platform/scene/Texture.h"

#include <array>

namespace scene {
class DisplayObject;
}

namespace lib {
class SkeletalAnimationController;
class SkeletalMesh2D;
} // namespace lib

namespace tovan {

class FinClass;
class FishEyesClass;
class MovingObject;
class SkeletalAnimationFishTurningClass;
class TailClass;

/// What is seen of a koi at one size: the skinned mesh with its animations, fins, tail and eyes. They lie on top of the
/// koi's other children for as long as the body exists. The koi owns it, and replaces it when it grows.
class KoiBody final {
public:
    static constexpr double MAX_FISH_LENGTH = 100;
    static constexpr int VERTEBRAE = 12;
    static constexpr int FULL_GROWN_LEVEL = 4;

    struct Build {
        scene::TexturePtr skin;
        scene::Colour finColour;
        int level;
        /// Units a second, at which the swimming wave is fastest.
        double topSpeed;
        bool hasEyes;
    };

    KoiBody(MovingObject& koi, const Build& build);
    KoiBody(const KoiBody&) = delete;
    KoiBody& operator=(const KoiBody&) = delete;
    ~KoiBody();

    double Scale() const { return _scale; }
    double VertebraeSpacing() const { return MAX_FISH_LENGTH * _scale / VERTEBRAE; }
    double HeadLength() const;
    /// Where a joint of the spine is, in the units of one of the koi's ancestors.
    lib::Vector2 JointIn(const scene::DisplayObject& space, int bone) const;

    /// Blends towards trailing the head while a turn is pending or the spine is still bent, and else towards swimming.
    void ChooseAnimation(double pendingTurn, bool forceTurning);
    /// Gives up turning for good.
    void SwimOnly();
    void SetSwimSequenceIndex(double phase);
    /// After the koi has moved. The tick is in milliseconds.
    void Animate(double seconds, double tick);

    void Blink(double tick);
    void SetPained(bool pained);
    void SetTailGlowing(bool glowing);
    void SetFinsGlowing(bool glowing);

private:
    void PlaceFinsAndTail(double seconds, double tick);

    double _scale;
    scene::Colour _finColour;
    std::shared_ptr<lib::SkeletalMesh2D> _mesh;
    std::unique_ptr<lib::SkeletalAnimationController> _controller;
    /// Null after `SwimOnly`.
    std::shared_ptr<SkeletalAnimationFishTurningClass> _turning;
    std::array<std::shared_ptr<FinClass>, 2> _fins;
    std::shared_ptr<TailClass> _tail;
    /// Null for a silhouette.
    std::shared_ptr<FishEyesClass> _eyes;
};

} // namespace tovan
