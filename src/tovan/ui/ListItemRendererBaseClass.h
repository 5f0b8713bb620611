#pragma once

#include "lib/controls/ControlTouchHandler.h"
#include "lib/controls/EffectListItemFlashClass.h"
#include "platform/scene/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Row.h"

#include <numbers>

namespace tovan {

class FishClass;
class GeneticsClass;

/// The base of the game's list rows, through `ListRow<Item>`: a divider, taps with an optional highlight, and a koi
/// that swims in place before a glow. A row sets the flags in its constructor, and calls this `initialize` from its
/// own.
class ListItemRendererBaseClass : public ui::LayoutGroup {
protected:
    void initialize() override;

    // Each of these replaces the row's koi.

    /// Without a record there is no koi, or a silhouette.
    void CreateFishFromGenetics(std::shared_ptr<GeneticsClass> koi, bool silhouetteWhenNone = false);
    void CreateFishFromColourAndPatternIndex(int pattern, int baseColour = 0, int spotColour = 3, int level = 11);
    void CreateSilhoutteFish();
    void DisposeFish();

    /// For turning and scaling each new `_fish`.
    virtual void CustomiseFishOnCreation() {}
    /// Puts the koi's head there, and the glow behind its body.
    void SetupFishAndGlow(double x, double y, double scaleX = 0.75, double scaleY = 0.75,
                          double rotation = std::numbers::pi);

    /// Holds a tap back from the list until the highlight has played. Called only with `_playTouchEffect`.
    virtual void TouchTriggeredHandler(core::Event& event);
    virtual void TriggerTargetHandler();

    bool _createTouchHandler = true;
    bool _createDivider = true;
    bool _createFishGlow = true;
    bool _playTouchEffect = false;

    // Empty unless asked for.
    std::optional<lib::ControlTouchHandler> _touchHandler;
    std::optional<lib::EffectListItemFlashClass> _touchEffect;
    /// Anchored along the bottom edge.
    std::shared_ptr<ui::Control> _divider;
    std::shared_ptr<scene::Image> _fishGlow;
    std::shared_ptr<FishClass> _fish;

private:
    /// Holds the glow and the koi, which take no part in the layout or in the row's size.
    std::shared_ptr<ui::Control> _water;
    bool _triggeringAgain = false;
};

template <class Item>
using ListRow = ui::Row<Item, ListItemRendererBaseClass>;

} // namespace tovan
