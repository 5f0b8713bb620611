#include "tovan/model/PondSessionClass.h"

#include "lib/utils/Log.h"
#include "platform/core/Json.h"
#include "tovan/model/Fields.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/tuning/Lookup.h"

#include <fmt/format.h>

namespace tovan {

PondSessionClass::PondSessionClass(ModelHost& host, GeneticsClass* koi)
    : _host(host),
      _clientStartTime(host.ServerTimeAtGameStart()),
      _start(host.ElapsedTimeInMillisecondsSinceGameStart()),
      _genetics(koi)
{
    if (koi) {
        _fishDataAtStartOfSession = koi->ToFullString();
        _startingXp = koi->Xp();
        _countTowardsPortal = !koi->Gems().PortalOpened();
    }
}

void PondSessionClass::Eat(int preyType)
{
    if (FoodClass* food = FindFirst(_food, preyType, &FoodClass::Type))
        ++food->Count;
    else
        _food.push_back({preyType, 1});

    // A listener to the gem rows may end this session's life.
    ModelHost& host = _host;
    if (const auto koi = _genetics.lock(); koi && _countTowardsPortal)
        if (const auto credit = koi->Gems().OnPreyEaten(preyType))
            host.UpdatePreyHint(preyType, credit->accumulated, credit->rowIndex, credit->first);
}

void PondSessionClass::AddAction(std::string text)
{
    if (_actions.empty() || !SessionAction::MergeRepeatedCraft(_actions.back(), text))
        _actions.push_back(std::move(text));
}

void PondSessionClass::OpenTreasure(int fid, int seed, int treasureType)
{
    if (_openActionIndex >= 0) {
        _host.HandleError("Shouldn't have more than one OPEN_TREASURE action in the same session **ever**");
        return;
    }
    _openActionIndex = static_cast<int>(_actions.size());
    AddAction(SessionAction::OpenTreasure{fid, seed, treasureType, _host.ServerTimeNow()});
}

void PondSessionClass::Stop()
{
    _end = _host.ElapsedTimeInMillisecondsSinceGameStart();
    lib::Common::OutputAppendText(fmt::format("Session {} closed with {} actions and {} xp gained", SessionId(),
                                              _actions.size(), _genetics ? _genetics->Xp() - _startingXp : 0),
                                  lib::Common::LOG_GAME_DATA);
}

std::string PondSessionClass::SessionIdOf(int clientStart, int start)
{
    return fmt::format("{}^{}", clientStart, start);
}

core::Value PondSessionClass::FoodList() const
{
    core::Value::List list;
    for (const FoodClass& food : _food)
        list.push_back(core::Value::Map{{"Type", food.Type}, {"Count", food.Count}});
    return list;
}

core::Value PondSessionClass::ActionList() const
{
    return core::Value::List(_actions.begin(), _actions.end());
}

void PondSessionClass::ReadLists(const core::Value& food, const core::Value& actions)
{
    _food.clear();
    for (const auto& entry : food.items())
        _food.push_back({entry["Type"].toInt(), entry["Count"].toInt()});
    _actions.clear();
    for (const auto& action : actions.items())
        _actions.push_back(action.toText());
}

core::Value PondSessionClass::toJSON() const
{
    core::Value wireObject;
    wireObject.set(WIRE_KEY, core::Value::Map{
                                 {"clientStart", _clientStartTime},
                                 {"start", _start},
                                 {"end", _end},
                                 {"food", FoodList()},
                                 {"actions", ActionList()},
                                 {"fish", _fishDataAtStartOfSession},
                                 {"countTowardsPortal", _countTowardsPortal},
                             });
    return wireObject;
}

void PondSessionClass::FromJSON(const core::Value& wireObject)
{
    const core::Value& fields = wireObject[WIRE_KEY];
    _clientStartTime = fields["clientStart"].toInt();
    _start = fields["start"].toInt();
    _end = fields["end"].toInt();
    ReadLists(fields["food"], fields["actions"]);
    _fishDataAtStartOfSession = fields["fish"].toText();
    _countTowardsPortal = fields["countTowardsPortal"].toText() == "true";
}

core::Value PondSessionClass::SerialiseOut() const
{
    core::Value saveForm = core::Value::Map{
        {"clientStartTime", _clientStartTime},
        {"start", _start},
        {"end", _end},
        {"fishDataAtStartOfSession", _fishDataAtStartOfSession},
        {"openActionIndex", _openActionIndex},
        {"startingXp", _startingXp},
        {"actions", core::toJson(ActionList())},
        {"food", core::toJson(FoodList())},
        {"countTowardsPortal", _countTowardsPortal},
    };
    if (_genetics)
        saveForm.set("fid", _genetics->Fid());
    return saveForm;
}

void PondSessionClass::SerialiseIn(const core::Value& saveForm)
{
    _clientStartTime = saveForm["clientStartTime"].toInt(_clientStartTime);
    _start = saveForm["start"].toInt(_start);
    _end = saveForm["end"].toInt(_end);
    _fishDataAtStartOfSession = saveForm["fishDataAtStartOfSession"].toText();
    _openActionIndex = saveForm["openActionIndex"].toInt(_openActionIndex);
    _startingXp = ReadCount(saveForm["startingXp"].toText());
    ReadLists(core::parseJson(saveForm["food"].toText("[]"), "a session's food"),
              core::parseJson(saveForm["actions"].toText("[]"), "a session's actions"));
    _countTowardsPortal = saveForm["countTowardsPortal"].toText() == "true";
    if (saveForm.has("fid"))
        _genetics = _host.GameData().GetFish(saveForm["fid"].toInt());
}

} // namespace tovan
