#pragma once

#include "platform/scene/FrameAnimation.h"

namespace tovan {

/// A flower that opens once, when the koi comes near, and may then be given a treasure to bear. It is one of the pond's
/// decorations.
class FlowerTreasureClass final : public scene::FrameAnimation {
public:
    /// Along either axis, in world units.
    static constexpr double DISTANCE_TO_OPEN = 200;

    FlowerTreasureClass(std::vector<scene::TexturePtr> frames, double framesPerSecond);

    bool IsClosed() const { return !_opened; }
    /// Plays the clip and offers the flower to the treasure manager.
    void Open();

    /// A treasure text; empty for none.
    void SetItem(std::string item) { _item = std::move(item); }
    bool HasItem() const { return !_item.empty(); }
    /// Has the treasure manager take the item away.
    void RemoveItem();

private:
    std::string _item;
    bool _opened = false;
};

} // namespace tovan
