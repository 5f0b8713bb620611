#pragma once

#include "platform/scene/Atlas.h"
#include "platform/skeleton/Pose.h"

namespace scene {
class Painter;
}

namespace armature {

/// What a caller may change about one bone of one armature. Hiding a bone hides its descendants too.
class Bone final {
public:
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

private:
    bool _visible = true;
};

/// The pictures of one armature in their present pose. The armature poses it and its display draws it; they share it.
class Figure final {
public:
    /// Throws when the atlas lacks an image that a bone carries.
    Figure(std::shared_ptr<const ArmatureData> data, const scene::Atlas& atlas);

    const ArmatureData& data() const { return *_data; }
    Pose& pose() { return _pose; }
    /// Null when there is none of that name.
    Bone* bone(std::string_view name);

    void draw(const scene::Painter& painter) const;
    /// Only what shows counts.
    core::Rect boundsThrough(const core::Matrix& matrix) const;

private:
    struct Picture {
        std::size_t bone;
        scene::TexturePtr texture;
        /// In the bone's space.
        core::Rect rect;
    };

    bool shows(const Picture& picture) const;

    std::shared_ptr<const ArmatureData> _data;
    Pose _pose;
    std::vector<Bone> _bones;
    /// From the back to the front.
    std::vector<Picture> _pictures;
};

} // namespace armature
