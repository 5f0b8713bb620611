#pragma once

#include "platform/scene/Image.h"

namespace tovan {

/// The moving net of light over the background of screens and pop-ups. It tiles whatever size it is stretched to.
class BackgroundCausticsImageClass final : public scene::Image {
public:
    BackgroundCausticsImageClass();

    /// A tile is so many times as large as its texture.
    double CausticScale() const { return _causticScale; }
    void SetCausticScale(double scale) { _causticScale = scale; }

    void StartAnimation();
    void StopAnimation();

private:
    void Step();
    void render(scene::Painter& painter) override;

    std::vector<scene::TexturePtr> _frames;
    std::size_t _steps = 0;
    double _causticScale = 1;
};

/// The blue wash behind screens and pop-ups.
std::shared_ptr<scene::Image> MakeBlueBackground();
/// The caustics that go over it.
std::shared_ptr<BackgroundCausticsImageClass> MakeBackgroundCaustics();

} // namespace tovan
