/*
 * Shows the dragon points held in the global game data, reading them afresh whenever an update or
 * a load is announced.
 */
#include "tovan/ui/HeaderDragonPointsClass.h"

#include "tovan/model/GameDataClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"

namespace tovan {

namespace {

std::shared_ptr<scene::Image> MakeIcon()
{
    auto icon = art::dragonPointIconTexture.Image();
    // Scaled before the base constructor gets the icon, since that places the count by the icon's
    // bounds.
    icon->setScale(0.6);
    return icon;
}

} // namespace

HeaderDragonPointsClass::HeaderDragonPointsClass() : HeaderBox(WIDTH, MakeIcon(), WIDTH - 4)
{
    for (const auto event : {GameDataClass::EVENT_DRAGON_POINTS_UPDATE, GameDataClass::EVENT_DATA_LOADED})
        GameClass::Obj->GameData().listen(event, *this, &HeaderDragonPointsClass::Refresh);
    // The events tell of later changes, so the present total is fetched here.
    Refresh();
}

void HeaderDragonPointsClass::Refresh()
{
    UpdateValue(GameClass::Obj->GameData().DragonPoints());
}

} // namespace tovan
