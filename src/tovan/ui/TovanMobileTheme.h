#pragma once

#include "platform/scene/Assets.h"

namespace tovan {

/// The look of the game's controls. It loads its own atlas, so that alerts can be shown before the assets are in, and
/// the loading screen's picture; then it gives the UI kit its rules and dispatches `ui::COMPLETE`. The navigator owns
/// it. Styles.h has the style names and Art.h the pictures.
class TovanMobileTheme final : public core::EventDispatcher {
public:
    // For text that is laid out by hand.
    static constexpr const char* regularFontName = "Quicksand";
    static constexpr bool canUseEmbeddedFonts = true;
    static constexpr double themeScale = 1;

    static inline TovanMobileTheme* Obj = nullptr;
    /// The atlas's name, which the asset store leaves to the theme.
    static constexpr std::string_view ATLAS = "theme";

    /// Starts loading. The stage and the UI kit must exist.
    explicit TovanMobileTheme(int contentScale);
    ~TovanMobileTheme() override;

    int contentScaleFactor() const { return _contentScale; }
    /// For the asset store, which serves these pictures as well.
    const scene::Assets& Atlas() const { return _atlas; }

    /// Once it is complete; null after the first call, so that the picture goes with the loading screen.
    scene::TexturePtr TakeLoadingScreenPicture();

    // For names that come from data. What the atlas lacks is null.

    scene::TexturePtr GetTexture(std::string_view name) const { return _atlas.texture(name); }
    scene::TexturePtr GetHeaderPreyHintTexture(std::string_view preyName) const;
    scene::TexturePtr GetTaskEatPreyTexture(std::string_view preyName) const;

private:
    void OnProgress(double progress);

    int _contentScale;
    scene::Assets _atlas;
};

} // namespace tovan
