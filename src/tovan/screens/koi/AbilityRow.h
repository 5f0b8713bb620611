#pragma once

#include "lib/controls/ControlOptions.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ProgressBar.h"

namespace tovan {

/// One ability in the ability panel: its name with a help button, its value on a bar that ends at its cap, "+", and
/// perhaps the way to its boosts. It only shows what it is told.
class AbilityRow final : public ui::LayoutGroup {
public:
    struct Options {
        /// Begins the names of the buttons.
        std::string id;
        std::string title;
        std::string help;
        int cap = 0;
        lib::TapHandler onAddPoint;
        /// Empty for no boost button.
        lib::TapHandler onBoost;
    };

    explicit AbilityRow(const Options& options);

    void Show(int value, bool pointsLeft);

private:
    void AddButtons(const Options& options);
    void AddBars(int cap);
    void AddLettering(const Options& options);
    void InfoButtonTriggered();

    std::string _help;
    std::shared_ptr<ui::Button> _infoButton;
    std::shared_ptr<ui::ProgressBar> _progress;
    std::shared_ptr<ui::Label> _progressValue;
    std::shared_ptr<ui::Button> _progressAddPoint;
};

} // namespace tovan
