#include "tovan/pond/FlowerTreasureClass.h"

#include "tovan/pond/TreasureManagerClass.h" //@treasure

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
    if (TreasureManagerClass::Obj) //@treasure
        TreasureManagerClass::Obj->MaybeGiveItemToFlower(*this); //@treasure
}

void FlowerTreasureClass::RemoveItem()
{
    if (TreasureManagerClass::Obj) //@treasure
        TreasureManagerClass::Obj->RemoveItemFromFlower(*this); //@treasure
    _item.clear();
}

} // namespace tovan
