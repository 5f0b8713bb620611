#pragma once

#include "platform/host/Bitmap.h"
#include "platform/scene/Image.h"

namespace tovan {

/// The picture that the app shows from the frame after its file is decoded until the loading screen is ready. The file
/// is decoded off the game thread, which has the rest of the start to do, and goes to the GPU only when it is first
/// drawn. It is blank when its file is missing or damaged.
class LaunchImage final : public scene::Image {
public:
    static std::string_view FileName(bool isIOS, int screenHeight);

protected:
    void render(scene::Painter& painter) override;
    void onDispose() override;

private:
    void initialize() override;
    void Show(host::Bitmap picture, const core::Path& file);

    host::Bitmap _picture;
    core::Path _file;
};

} // namespace tovan
