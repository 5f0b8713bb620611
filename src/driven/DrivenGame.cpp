/*
 * Adds the game's own state to the answer of `look`. Errors are gathered by a listener as the game
 * reports them, while everything else is read from the game's global objects at the moment of the
 * call. The pond's koi, portal and prey all go through placed(), so they carry their coordinates
 * in the same form.
 */
#include "driven/DrivenGame.h"

#include "tovan/koi/PartnerFishClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/prey/PreyBaseClass.h"
#include "tovan/prey/PreyManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

namespace driven {

using tovan::GameClass;

namespace {

using core::Value;

/// Places are on the canvas, so that they can be tapped; they may lie outside it.
Value placed(Value::Map fields, const scene::DisplayObject& object)
{
    // A position is in the parent's coordinates, so the parent converts it. The object must
    // therefore have one.
    const core::Point place = object.parent()->localToGlobal(object.position());
    Value described = std::move(fields);
    described.set("x", place.x);
    described.set("y", place.y);
    described.set("worldX", object.x());
    described.set("worldY", object.y());
    return described;
}

Value describeKoi(const tovan::FishClass* koi)
{
    // A missing koi becomes null, so `koi` and `partner` are in the pond's map either way.
    if (!koi)
        return nullptr;
    const tovan::GeneticsClass& record = *koi->Genetics();
    return placed({{"id", record.Fid()}, {"xp", record.Xp()}, {"level", record.Level()}}, *koi);
}

Value describePond()
{
    const tovan::ScreenPondClass* pond = tovan::ScreenPondClass::Obj;
    if (!pond || !pond->PreyManager())
        return nullptr;
    Value::List prey;
    // Dead prey is left out, and so is prey without a parent, which placed() could not convert.
    for (const auto& one : pond->PreyManager()->Preys())
        if (!one->IsDead() && one->parent())
            prey.push_back(placed({{"id", one->Type()}}, *one));
    return Value::Map{{"radius", pond->WorldMoveLimit()},
                      {"koi", describeKoi(pond->Fish())},
                      {"partner", describeKoi(pond->Breeding().PartnerFish())},
                      {"portal", placed({}, *pond->DecorationManager()->Symbols().back())},
                      {"prey", std::move(prey)}};
}

} // namespace

DrivenGame::DrivenGame(const launch::GameOptions& options) : _hosted(options)
{
    // `_hosted` is made before this body runs, and `Obj` must be set by then.
    GameClass::Obj->listen(GameClass::EVENT_ERROR, *this, [this](core::Event& event) {
        const auto& error = event.data<GameClass::ErrorReport>();
        _errors.push_back(core::Value::Map{{"message", error.message}, {"silent", error.silent}});
    });
}

void DrivenGame::describe(core::Value& look)
{
    const GameClass& game = *GameClass::Obj;
    look.set("connection", static_cast<int>(game.ServerPhp().ConnectionState()));
    look.set("pearls", game.GameData().PremiumCurrency());
    look.set("dragonPoints", game.GameData().DragonPoints());
    // Empties the list as it hands it over, so an error appears in one answer only.
    look.set("errors", std::exchange(_errors, {}));
    // Reads `screen` from the answer, so the driver must have filled that in before it calls this.
    look.set("pond", look["screen"].toText() == tovan::RootClass::POND ? describePond() : nullptr);
}

} // namespace driven
