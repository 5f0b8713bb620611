/*
 * Writes what a job makes under the assets folder and notes the path of each file. Ready-made 2x
 * images and armature parts both pass through the picture function that takes a drawing function,
 * so its check of sizes covers them too.
 */
#include "bake/engine/Output.h"

#include "bake/engine/Storage.h"
#include "platform/core/Json.h"

namespace bake {

void Output::file(const core::Path& path, std::string_view content)
{
    _files.push_back(path.generic_string());
    writeFile(_assets / path, content);
}

void Output::picture(const Destination& destination, const std::string& name, const std::function<Image(int)>& draw)
{
    const Image small = draw(1);
    file(destination.fileOf(name, 1), small.toPng());
    if (!destination.takes(2))
        return;
    const Image large = draw(2);
    if (large.width() != 2 * small.width() || large.height() != 2 * small.height())
        throw std::runtime_error(name + " at 2x is not twice its size at 1x");
    file(destination.fileOf(name, 2), large.toPng());
}

void Output::picture(const Destination& destination, const std::string& name, const Image& at2x)
{
    // An odd size fails the check above: 51 pixels halve to 25, and twice that is 50.
    picture(destination, name, [&](int scale) { return scale == 2 ? at2x : at2x.halved(); });
}

void Output::armatureParts(const Destination& destination, const std::string& name,
                           const std::function<Pictures(int)>& draw)
{
    picture(destination, name, [&](int scale) {
        Packing block = pack(draw(scale), scale);
        const core::Value::Map description{{"name", name}, {"imagePath", "texture.png"}, {"SubTexture", block.regions}};
        // Written while the texture is drawn, so there is a description for just the scales that
        // the destination takes.
        file(Destination::folder("textures").folderAt(scale) / (name + "Atlas.json"), core::toJson(description));
        return std::move(block.image);
    });
}

} // namespace bake
