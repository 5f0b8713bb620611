#include "driven/DrivenGame.h"

#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/shell/GameClass.h"

namespace driven {

using tovan::GameClass;

DrivenGame::DrivenGame(const launch::GameOptions& options) : _hosted(options)
{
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
    look.set("errors", std::exchange(_errors, {}));
    look.set("pond", nullptr);
}

} // namespace driven
