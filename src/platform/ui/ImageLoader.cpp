/*
 * Shows a texture at once, or fetches an address, decodes the bytes in the background and then
 * shows the result. Both steps hang on `_loading`, so replacing or clearing that object abandons
 * them. Each new texture passes through `show`, which asks for a layout to scale and centre it.
 */
#include "platform/ui/ImageLoader.h"

#include "platform/host/Device.h"
#include "platform/host/ImageFile.h"

namespace ui {

ImageLoader::ImageLoader(ImageSource source) : _image(addChild(scene::make<scene::Image>()))
{
    setSource(std::move(source));
}

void ImageLoader::setSource(ImageSource source)
{
    // Setting the same address again leaves a running request alone, and does not retry a failed
    // one.
    if (source == _source || isDisposed())
        return;
    _source = std::move(source);
    _loading = nullptr;
    const auto* texture = std::get_if<scene::TexturePtr>(&_source);
    // For an address this clears the former picture, so it does not linger while the new one
    // loads.
    show(texture ? *texture : nullptr);
    if (const auto* url = std::get_if<std::string>(&_source); url && !url->empty())
        request(*url);
}

core::Size ImageLoader::measure()
{
    const core::Size own = _image->ownSize();
    if (own.width <= 0 || own.height <= 0)
        return padding().around({});
    const double across = contentWidthLimit().value_or(INFINITY) / own.width;
    const double down = contentHeightLimit().value_or(INFINITY) / own.height;
    // A 200 by 100 picture in a given width of 400 grows to 400 by 200. If 400 is only the
    // greatest width, the 1.0 keeps it at its own size.
    const double scale = std::min({across, down, givenWidth() || givenHeight() ? HUGE_VAL : 1.0});
    return padding().around({own.width * scale, own.height * scale});
}

void ImageLoader::layoutChildren()
{
    const core::Size own = _image->ownSize();
    if (own.width <= 0 || own.height <= 0)
        return;
    const core::Rect box = contentRect();
    _image->setScale(std::min(box.width / own.width, box.height / own.height));
    centreAt(*_image, box.centre());
}

void ImageLoader::onDispose()
{
    _loading = nullptr;
    Control::onDispose();
}

void ImageLoader::request(const std::string& url)
{
    _loading = std::make_shared<core::Object>();
    host::Device::current().http().send({.url = url}, {*_loading, [this, url](const host::HttpResponse& response) {
                                                           if (response.ok())
                                                               decode(response.body, url);
                                                       }});
}

void ImageLoader::decode(std::string bytes, const std::string& url)
{
    const auto bitmap = std::make_shared<host::Bitmap>();
    // The work holds its own bytes and a shared bitmap and does not touch the loader, which may
    // change meanwhile.
    const auto work = [bitmap, url, bytes = std::move(bytes)] {
        try {
            *bitmap = host::decodeImage(bytes, url);
        } catch (const std::runtime_error&) {
            // A damaged picture from outside is a missing picture, and no fault of the game's.
        }
    };
    const auto done = [this, bitmap] {
        // Still empty after a failed decoding: no picture is shown and no `COMPLETE` follows.
        if (bitmap->isEmpty())
            return;
        show(scene::Texture::fromBitmap(std::move(*bitmap)));
        dispatch(COMPLETE);
    };
    core::Scheduler::current().runInBackground(work, {*_loading, done});
}

void ImageLoader::show(scene::TexturePtr texture)
{
    _image->setTexture(std::move(texture));
    invalidate();
}

} // namespace ui
