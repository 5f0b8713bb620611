#pragma once

#include "lib/controls/ControlTouchHandler.h"
#include "platform/scene/Image.h"
#include "platform/scene/Tween.h"
#include "platform/ui/LayoutGroup.h"

namespace tovan {

class InfoPanelControllerClass;

/// The base of the pond's notification panels: an icon, two lines of text, and an action that a tap runs before the
/// panel removes itself. The controller owns it and tells it when to move; a tap during a move waits for its end.
class InfoPanelClass : public ui::LayoutGroup {
public:
    static constexpr double PANEL_WIDTH = 216;
    static constexpr double PANEL_HEIGHT = 72;
    /// Seconds: the stagger between neighbouring panels, and the unit of hide delays.
    static constexpr double STEP = 0.15;
    static constexpr int PANEL_HIDE_DELAY = 30;
    // Seconds.
    static constexpr double UNROLL_TIME = 0.5, ROLL_IN_TIME = 0.3, SHIFT_TIME = 0.3;

    // A kind that differs declares its own.

    /// Dropped when another koi enters the pond.
    static constexpr bool IsFishSpecific = false;
    /// Listed once at most.
    static constexpr bool IsUnique = true;

    const scene::TexturePtr& PanelIconTexture() const { return _face.icon; }
    const std::string& PanelTitleText() const { return _face.title; }
    const std::string& PanelDescriptionText() const { return _face.description; }
    bool ShowGotoSymbol() const { return _face.arrow; }

    bool TouchableNow() const { return _touchableNow; }
    /// Turning it on delivers a tap that was held.
    void SetTouchableNow(bool touchable);
    /// How many steps the next peek stays.
    int PanelHideDelay() const { return _hideDelay; }
    void SetPanelHideDelay(int steps) { _hideDelay = steps; }

    // Moves. Slots count upwards from 0, delays are seconds, and a panel that has rolled in leaves its parent.

    /// Fades in at the bottom, stays for the hide delay and rolls in.
    void Peek(core::Callback<> onDone);
    void Unroll(int slot, double delay, core::Callback<> onDone = {});
    void RollIn(double delay, core::Callback<> onDone = {});
    void ShiftTo(int slot, double delay);
    void FadeAway();
    /// Ends every move where it is, and forgets a held tap.
    void Halt();

protected:
    struct Face {
        scene::TexturePtr icon;
        std::string title;
        std::string description;
        bool arrow = true;
    };

    InfoPanelClass(InfoPanelControllerClass& controller, Face face);

    /// The kind's action.
    virtual void DelayedTouchHandler() = 0;

private:
    void initialize() override;
    static void ResizePanelIconImage(scene::Image& icon);
    void TouchTriggeredHandler();
    /// From 0, rolled up with the panel at `rolledUpX`, to 1, lying open.
    void ShowUnrolled(double share, double rolledUpX);
    void EndMove(const core::Callback<>& onDone);

    core::Ref<InfoPanelControllerClass> _controller;
    Face _face;
    lib::ControlTouchHandler _touchHandler{*this};
    scene::Tween _roll;
    scene::Tween _shift;
    int _hideDelay = PANEL_HIDE_DELAY;
    bool _touchableNow = true;
    bool _tapHeld = false;
};

} // namespace tovan
