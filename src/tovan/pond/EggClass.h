#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"

namespace tovan {

class EggDataClass;
class GeneticsClass;

/// One egg, centred on its origin: a wobbling blob over a centre that brightens as hatching nears. The pond, a row or a
/// pop-up owns it and calls `FrameUpdate`.
class EggClass final : public scene::Sprite {
public:
    /// The hatch time is over. Dispatched once.
    static constexpr std::string_view HATCH_TIME_COMPLETE = "hatchTimeComplete";

    enum Mode {
        EGG_MODE_GAME_INTRO_SEQUENCE = 1, ///< Counts its hatch time at once.
        EGG_MODE_NEW_EGG_POPUP,           ///< Lies under the new-egg pop-up.
        EGG_MODE_HATCH_TO_FISH,           ///< Counts its hatch time once the child is known.
        EGG_MODE_INCUBATING,              ///< Follows the record's incubation.
    };
    enum Size { EGG_SIZE_SMALL, EGG_SIZE_BIG };

    /// Puts the noise that all eggs wobble by into the asset store, so that the first egg need not make it.
    static void PregenerateDisplacementMap();

    explicit EggClass(std::shared_ptr<EggDataClass> data = nullptr, Mode mode = EGG_MODE_INCUBATING,
                      Size size = EGG_SIZE_SMALL);

    /// Seconds of play; an incubating egg needs none.
    void FrameUpdate(double seconds = 0);
    /// Tells the egg which koi is in it.
    void Hatch(std::shared_ptr<GeneticsClass> child) { _genetics = std::move(child); }
    /// Whether it is of a mode that counts a hatch time.
    bool IsHatching() const { return _mode == EGG_MODE_GAME_INTRO_SEQUENCE || _mode == EGG_MODE_HATCH_TO_FISH; }
    /// Reaches 1 when the hatch time is over.
    double HatchingAnimationCompleteFactor() const;

    /// Null until `Hatch`.
    const std::shared_ptr<GeneticsClass>& Genetics() const { return _genetics; }
    const std::shared_ptr<EggDataClass>& Data() const { return _data; }
    /// Negative for the intro's egg.
    int Id() const;
    Mode EggMode() const { return _mode; }

    /// The `GameDataClass::CollectionEvent` that the baby koi is to announce.
    int EggCollectionEventType = 0;

private:
    void Wobble(const scene::FrameEvent& frame);
    void CountHatchTime(double seconds);
    void ShowCentre(double completion);

    std::shared_ptr<EggDataClass> _data;
    Mode _mode;
    std::shared_ptr<GeneticsClass> _genetics;
    double _hatchSeconds = 0;

    std::shared_ptr<scene::Image> _centre;
    std::string_view _centreName;
    std::shared_ptr<scene::Image> _blob;
    scene::TexturePtr _noise;
    /// How far the noise has slid down over the blob, in its own units.
    double _scroll = 0;
};

} // namespace tovan
