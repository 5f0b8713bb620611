/*
 * Resolves an armature's draw order into pictures once, on construction, then draws or measures
 * them in whatever pose they have at the time of the call. Both use the same visibility test, so a
 * picture that is not drawn adds nothing to the bounds. Bone indices count places in the armature
 * data's bone list, and _bones runs parallel to it.
 */
#include "platform/armature/Figure.h"

#include "platform/scene/Painter.h"

#include <fmt/core.h>

#include <stdexcept>

namespace armature {

Figure::Figure(std::shared_ptr<const ArmatureData> data, const scene::Atlas& atlas)
    : _data(std::move(data)), _pose(*_data), _bones(_data->bones.size())
{
    for (const std::size_t index : _data->drawOrder) {
        const BoneData& bone = _data->bones[index];
        const auto texture = atlas.texture(bone.image);
        if (!texture)
            throw std::runtime_error(
                fmt::format(R"(Armature "{}": its atlas has no image "{}")", _data->name, bone.image));
        const auto [width, height] = texture->size();
        // Without a pivot the centre serves. The rectangle starts at minus the pivot, which puts
        // the pivot on the bone's origin: a 40 by 20 image gives {-20, -10, 40, 20}.
        const core::Point pivot = bone.pivot.value_or(core::Point{width / 2, height / 2});
        _pictures.push_back({index, texture, {-pivot.x, -pivot.y, width, height}});
    }
}

Bone* Figure::bone(std::string_view name)
{
    const auto index = _data->findBone(name);
    // The pointer stays valid as long as the figure, because _bones is never resized after
    // construction.
    return index ? &_bones[*index] : nullptr;
}

void Figure::draw(const scene::Painter& painter) const
{
    for (const Picture& picture : _pictures) {
        if (!shows(picture))
            continue;
        const auto& [transform, alpha] = _pose.placement(picture.bone);
        const scene::Painter placed = painter.placed(transform).faded(alpha);
        (_data->bones[picture.bone].glows ? placed.blended(scene::BlendMode::Add) : placed)
            .drawImage(*picture.texture, picture.rect);
    }
}

core::Rect Figure::boundsThrough(const core::Matrix& matrix) const
{
    std::optional<core::Rect> all;
    for (const Picture& picture : _pictures) {
        if (!shows(picture))
            continue;
        const core::Rect bounds = _pose.placement(picture.bone).transform.then(matrix).boundsOf(picture.rect);
        all = all ? all->united(bounds) : bounds;
    }
    return all.value_or(matrix.boundsOf({}));
}

bool Figure::shows(const Picture& picture) const
{
    // Climbs until a bone has no parent; one hidden ancestor is enough.
    for (std::optional<std::size_t> bone = picture.bone; bone; bone = _data->bones[*bone].parent)
        if (!_bones[*bone].isVisible())
            return false;
    return _pose.placement(picture.bone).alpha > 0;
}

} // namespace armature
