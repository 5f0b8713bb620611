#include "tovan/pond/FlowerTreasureClass.h"

namespace tovan {

FlowerTreasureClass::FlowerTreasureClass(std::vector<scene::TexturePtr> frames, double framesPerSecond)
    : FrameAnimation(std::move(frames), framesPerSecond)
{
    setLoops(false);
    alignPivot();
}

void FlowerTreasureClass::Open()
{
    _opened = true;
    play();
}

void FlowerTreasureClass::RemoveItem()
{
    _item.clear();
}

} // namespace tovan
