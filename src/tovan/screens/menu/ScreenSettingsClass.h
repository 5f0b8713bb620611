#pragma once

#include "lib/controls/ControlOptions.h"
#include "lib/social/SocialPlatformInterfaceClass.h"
#include "platform/ui/ToggleSwitch.h"
#include "tovan/ui/ScreenBasePanelClass.h"

#include <map>

namespace tovan {

/// The switches for sound, music and the social platforms, and the player's id to copy.
class ScreenSettingsClass final : public ScreenBasePanelClass {
public:
    ScreenSettingsClass();

private:
    void initializeHandler() override;
    void AddAudioSection();
    void AddSocialSection();
    void AddGameServicesRows(lib::SocialPlatformInterfaceClass& platform);
    /// Turns the switch of the event's platform, without a sound and without asking anything of the platform.
    void SetSocialToggleSwitchValue(const lib::SocialEventClass& event);

    // Each of these goes below what was added before.
    void AddSection(std::string title);
    /// A label, and the control centred beside it.
    void AddRow(std::string label, const std::shared_ptr<ui::Control>& control);
    std::shared_ptr<ui::ToggleSwitch> AddSwitch(std::string label, std::string name, bool on,
                                                core::Callback<bool> onChange);

    std::shared_ptr<ui::LayoutGroup> _column;
    double _nextTop = 0;
    std::map<lib::SocialPlatformInterfaceClass::Type, std::shared_ptr<ui::ToggleSwitch>> _socialSwitches;
};

} // namespace tovan
