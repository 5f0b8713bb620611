#pragma once

#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// Explains the game in four pictures, and leads to the forum and to the support messages.
class ScreenHelpClass final : public ScreenBasePanelClass {
public:
    ScreenHelpClass();

private:
    void initializeHandler() override;
    void AddHeaderButtons();
    void OnForumButtonTriggered();
    void OnSupportButtonTriggered();

    core::Ref<scene::DisplayObject> _supportDot;
};

} // namespace tovan
