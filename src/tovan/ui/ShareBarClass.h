#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "tovan/ui/ShareBarDataLoaderClass.h"

namespace tovan {

/// A bar for the bottom of a screen, with a button that opens the share sheet and optionally one that continues.
class ShareBarClass final : public ui::LayoutGroup {
public:
    enum ButtonIndex { BUTTON_SHARE, BUTTON_CONTINUE };
    using LoaderGetter = std::function<std::shared_ptr<ShareBarDataLoaderClass>()>;

    /// Without a callback there is no "Continue".
    ShareBarClass(double width, double height, core::Callback<> onContinue, LoaderGetter getLoader);

    const std::vector<std::shared_ptr<ui::Button>>& Buttons() const { return _buttons; }

    /// Opens the share sheet with the picture, the text with the game's tag, and the game's web address.
    static void Share(const ShareBarDataLoaderClass::Data& data);

private:
    void AddButton(std::string label, core::Callback<> handler);
    void OnShare();

    LoaderGetter _getLoader;
    std::shared_ptr<ShareBarDataLoaderClass> _loader;
    std::vector<std::shared_ptr<ui::Button>> _buttons;
};

/// The translucent ground of a bar along the bottom of a screen.
ui::View MakeBarBackground();

} // namespace tovan
