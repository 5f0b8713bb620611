#pragma once

#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// About the game's maker: its other games, its accounts and web site, the credits, and the legal pages.
class ScreenOrvaneClass final : public ScreenBasePanelClass {
public:
    ScreenOrvaneClass();

private:
    void initializeHandler() override;
    void AddBanners(ui::LayoutGroup& column);
    void AddSocialButtons(ui::LayoutGroup& column);
    void AddCreditsButton(ui::LayoutGroup& column);
    void AddLegalBand();
    core::Callback<> Opening(std::string url);
};

} // namespace tovan
