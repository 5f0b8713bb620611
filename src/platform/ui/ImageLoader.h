#pragma once

#include "platform/scene/Image.h"
#include "platform/ui/Control.h"

#include <variant>

namespace ui {

/// Nothing, a texture, or the http or https address of a PNG or a JPEG.
using ImageSource = std::variant<std::monostate, scene::TexturePtr, std::string>;

/// A picture that takes part in layouts: as large as fits, in its own proportions, and centred. One from the network
/// dispatches `COMPLETE` when it arrives; until then, and if it never does, the loader is empty.
class ImageLoader final : public Control {
public:
    explicit ImageLoader(ImageSource source = {});

    const ImageSource& source() const { return _source; }
    /// Abandons a picture that is still on its way.
    void setSource(ImageSource source);
    bool isLoaded() const { return _image->texture() != nullptr; }
    void setColour(scene::Colour tint) { _image->setColour(tint); }

private:
    core::Size measure() override;
    void layoutChildren() override;
    void onDispose() override;
    void request(const std::string& url);
    void decode(std::string bytes, const std::string& url);
    void show(scene::TexturePtr texture);

    std::shared_ptr<scene::Image> _image;
    ImageSource _source;
    /// Owns the request and the decoding, which end with it.
    std::shared_ptr<core::Object> _loading;
};

} // namespace ui
