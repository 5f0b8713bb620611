#pragma once

#include "platform/host/DeviceEvents.h"
#include "platform/scene/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace tovan {

/// The picture, progress bar and line of text that cover the game while it starts. The navigator owns it.
class ScreenLoadingClass final : public scene::Sprite {
public:
    explicit ScreenLoadingClass(core::Callback<> onBackKey) : _onBackKey(std::move(onBackKey)) {}

    void AssetLoadingUpdate(double progress) { _assetLoadingProgressBar->setValue(progress); }
    void UpdateLoadingText(std::string text) { _assetLoadingText->setText(std::move(text)); }

private:
    void initialize() override;
    void Resize();
    void OnKeyDown(host::KeyEvent& event);

    core::Callback<> _onBackKey;
    std::shared_ptr<scene::Image> _loadingScreenImage;
    std::shared_ptr<ui::ProgressBar> _assetLoadingProgressBar;
    std::shared_ptr<ui::Label> _assetLoadingText;
};

} // namespace tovan
