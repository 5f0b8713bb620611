#pragma once

#include "bake/engine/Destination.h"
#include "bake/engine/Packing.h"

namespace bake {

/// What a running job writes its results through. The oven makes one for each job and remembers the files it lists.
class Output final {
public:
    explicit Output(core::Path assets) : _assets(std::move(assets)) {}

    /// The path is relative to the assets folder.
    void file(const core::Path& path, std::string_view content);
    /// Draws and stores a picture at each scale. The 2x picture must be exactly twice the size of the 1x one.
    void picture(const Destination& destination, const std::string& name, const std::function<Image(int scale)>& draw);
    /// The same from one drawing at 2x, which is halved for 1x.
    void picture(const Destination& destination, const std::string& name, const Image& at2x);
    /// Packs an armature's parts into the picture `name`, and describes their regions in `name`Atlas.json.
    void armatureParts(const Destination& destination, const std::string& name,
                       const std::function<Pictures(int scale)>& draw);

    const std::vector<std::string>& files() const { return _files; }

private:
    core::Path _assets;
    std::vector<std::string> _files;
};

} // namespace bake
