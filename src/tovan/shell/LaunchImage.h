#pragma once

#include "platform/scene/Image.h"

namespace tovan {

/// The picture that the app shows from its first frame until the loading screen is ready. It is blank when its file is
/// missing.
class LaunchImage final : public scene::Image {
public:
    static std::string_view FileName(bool isIOS, int screenHeight);

private:
    void initialize() override;
};

} // namespace tovan
