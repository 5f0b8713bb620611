#pragma once

#include "platform/host/DeviceEvents.h"
#include "platform/scene/Image.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"

namespace tovan {

class BackgroundCausticsImageClass;
class HeaderPremiumCurrencyClass;

/// The base of the modal pop-ups that cover the whole canvas and pause the game:
/// `scene::make<PopupFooClass>()->Show()`. A pop-up sets the flags in its constructor and builds its content in
/// `initialize`, after the base's. The pop-up stack owns it while it is shown.
class PopupBaseClass : public ui::LayoutGroup {
public:
    PopupBaseClass();

    virtual void Show();
    /// From this call on the pop-up ignores taps and the back key; it leaves when it has faded out.
    virtual void Hide(bool dispose = true);
    /// Also while it is fading out.
    bool IsShown() const;
    bool IsClosing() const { return _closing != nullptr; }

    /// How many pop-ups of this kind are shown.
    static int PopupCount();

protected:
    /// Takes the steps below in their order.
    void initialize() override;
    virtual void InitialiseBackgroundSkin();
    virtual void InitialiseTitleLabel();
    virtual void InitialiseTitleLayout();
    virtual void InitialisePearlsHeader();
    virtual void InitialiseCloseButton();

    /// A large button centred at (x, y). One that is also put on `_buttonList` slides in to the middle, and out again.
    std::shared_ptr<ui::Button> CreatePopupButton(std::string label, core::Callback<> handler, double x, double y,
                                                  double width, double height);

    virtual void ShowPopup();
    virtual void HidePopup(bool dispose = true);
    virtual void CloseButtonHandler() { Hide(); }
    /// The back key, which never reaches the screen beneath. Hides a pop-up that has a close button.
    virtual void OnKeyDown();

    virtual void AnimateInUIComponents(double /*backgroundSeconds*/, double /*titleSeconds*/) {}
    virtual void AnimateOutUIComponents(double /*backgroundSeconds*/, double /*titleSeconds*/) {}

    void layoutChildren() override;

    bool _showPearls = false;
    bool _showCloseButton = true;

    std::shared_ptr<scene::Image> _background;
    std::shared_ptr<BackgroundCausticsImageClass> _backgroundCaustics;
    std::shared_ptr<ui::Label> _title;
    /// Hidden at first.
    std::shared_ptr<ui::Label> _subtitle;
    // Null unless asked for.
    std::shared_ptr<ui::Button> _closeButton;
    std::shared_ptr<HeaderPremiumCurrencyClass> _pearlBox;
    /// Four at most.
    std::vector<std::shared_ptr<ui::Button>> _buttonList;

private:
    void HearKey(host::KeyEvent& event);
    void SilenceControls(scene::Sprite& sprite);
    std::vector<std::shared_ptr<ui::Label>> VisibleTitles() const;
    /// Where the listed button waits, off the screen.
    double WingX(std::size_t index) const;

    void AnimateShowScreen();
    void AnimateInButtons();
    void AnimateHideScreen(bool dispose);
    void AnimateOutButtons();
    /// One of the tweens of the animation under way, which the next animation replaces.
    scene::Tween Animate(scene::DisplayObject& target, double delay, double seconds);
    void StopAnimation();

    std::vector<scene::Tween> _animation;
    /// Owns the listeners that hold back taps while the pop-up fades out.
    std::unique_ptr<core::Object> _closing;
};

} // namespace tovan
