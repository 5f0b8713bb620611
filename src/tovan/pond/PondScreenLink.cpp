#include "tovan/pond/PondScreenLink.h"

#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

std::shared_ptr<ui::Screen> PondScreenLink::GetScreenPondInstance()
{
    GameClass& game = *GameClass::Obj;
    if (game.IsPondCreated()) {
        ScreenPondClass::Obj->Refresh(game.GameData().CurrentPondFish());
    } else {
        game.AttachPond(std::make_unique<PondScreenLink>(scene::make<ScreenPondClass>()));
        ScreenPondClass::Obj->load(game.GameData().CurrentPondFish());
    }
    return core::pin(*ScreenPondClass::Obj);
}

PondScreenLink::~PondScreenLink()
{
    _pond->dispose();
}

std::shared_ptr<GeneticsClass> PondScreenLink::PlayerKoi() const
{
    return _pond->Fish() ? _pond->Fish()->Genetics() : nullptr;
}

void PondScreenLink::GemDataReinitialised()
{
    _pond->GemDataReinitialised();
}

} // namespace tovan
