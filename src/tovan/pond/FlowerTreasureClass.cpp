/*
 * Plays a flower's opening clip without looping and turns to the treasure manager, if there is
 * one, to receive or give up an item.
 */
#include "tovan/pond/FlowerTreasureClass.h"

#include "tovan/pond/TreasureManagerClass.h"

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
    if (TreasureManagerClass::Obj)
        TreasureManagerClass::Obj->MaybeGiveItemToFlower(*this);
}

void FlowerTreasureClass::RemoveItem()
{
    if (TreasureManagerClass::Obj)
        TreasureManagerClass::Obj->RemoveItemFromFlower(*this);
    // Cleared last, so the flower still has its item while the manager is called.
    _item.clear();
}

} // namespace tovan
