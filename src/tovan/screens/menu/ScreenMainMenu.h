#pragma once

#include "tovan/ui/ScreenBasePanelClass.h"

#include <map>

namespace lib {
class RedDotClass;
}

namespace tovan {

class CurrentKoiPanel;

namespace art {
struct Picture;
}

/// The hub of the game and the bottom of every back stack: the koi being played, the way to every other screen, and red
/// dots on the buttons behind which something is waiting.
class ScreenMainMenu final : public ScreenBasePanelClass {
public:
    ScreenMainMenu();

private:
    /// A button, known by the event that it dispatches.
    struct Door {
        std::shared_ptr<ui::Button> button;
        bool inFooter = false;
        core::Ref<lib::RedDotClass> dot;
    };

    void initializeHandler() override;
    void InitialiseHeaderRightItems();
    void AddEmblem();
    void AddMainButtons();
    void AddMainButton(ui::LayoutGroup& grid, art::Picture icon, std::string label, std::string_view event);
    void AddFooter();
    void AddFooterButton(ui::LayoutGroup& footer, std::string label, art::Picture icon, art::Picture downIcon,
                         std::string_view event);

    void GameDataLoadedHandler();
    void UpdateCurrentFishIfNone();
    void UpdateRedDots();
    /// An empty character is no dot.
    void SetRedDot(std::string_view event, const std::string& character);

    std::shared_ptr<CurrentKoiPanel> _currentKoi;
    std::map<std::string_view, Door> _doors;
};

} // namespace tovan
