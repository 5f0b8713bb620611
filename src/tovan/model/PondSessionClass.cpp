/*
 * Records one span of play and converts it to and from two forms: the wire object for the server
 * and the save form for the local snapshot. The constructor stamps the start and takes down the
 * koi's state, Eat and AddAction fill the lists, and Stop stamps the end. The koi is held by a
 * reference that may come to nothing, so each use checks it first. The client start and the start
 * make up the session's id, and both forms carry them, so a restored session keeps its id.
 */
#include "tovan/model/PondSessionClass.h"

#include "lib/utils/Log.h"
#include "platform/core/Json.h"
#include "tovan/model/Fields.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/tuning/Lookup.h"

#include <fmt/format.h>

namespace tovan {

// The koi's text and xp are taken before play can change them. Whether prey counts towards the
// portal is also settled here, so a portal that opens during the session does not change it;
// without a koi it stays false.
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

// One entry for each type of prey: eating 3, 3 and 5 gives {3, 2} and {5, 1}.
void PondSessionClass::Eat(int preyType)
{
    if (FoodClass* food = FindFirst(_food, preyType, &FoodClass::Type))
        ++food->Count;
    else
        _food.push_back({preyType, 1});

    // A listener to the gem rows may end this session's life.
    ModelHost& host = _host;
    // No member is read once OnPreyEaten has been called: the local reference stands in for the
    // host.
    if (const auto koi = _genetics.lock(); koi && _countTowardsPortal)
        if (const auto credit = koi->Gems().OnPreyEaten(preyType))
            host.UpdatePreyHint(preyType, credit->accumulated, credit->rowIndex, credit->first);
}

// The new text is compared with the last action alone, so the same craft on either side of another
// action stays two entries.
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
    // Taken before the action is added, when the size is the place it will get: after two actions
    // the index is 2. This holds as long as the opening is not merged into the action before it.
    _openActionIndex = static_cast<int>(_actions.size());
    AddAction(SessionAction::OpenTreasure{fid, seed, treasureType, _host.ServerTimeNow()});
}

void PondSessionClass::Stop()
{
    // A nonzero end is also what marks the session as completed, and another call would move it.
    _end = _host.ElapsedTimeInMillisecondsSinceGameStart();
    lib::Common::OutputAppendText(fmt::format("Session {} closed with {} actions and {} xp gained", SessionId(),
                                              _actions.size(), _genetics ? _genetics->Xp() - _startingXp : 0),
                                  lib::Common::LOG_GAME_DATA);
}

// A client start of 1700000000 and a start of 42500 give "1700000000^42500".
std::string PondSessionClass::SessionIdOf(int clientStart, int start)
{
    return fmt::format("{}^{}", clientStart, start);
}

core::Value PondSessionClass::ActionList() const
{
    return core::Value::List(_actions.begin(), _actions.end());
}

core::Value PondSessionClass::toJSON() const
{
    return SessionRecord{
        .clientStart = _clientStartTime,
        .start = _start,
        .end = _end,
        .food = _food,
        .actions = _actions,
        .fish = _fishDataAtStartOfSession,
        .countTowardsPortal = _countTowardsPortal,
    }
        .Value();
}

// The wire object has no opening index, starting xp or koi, so those members keep what they held
// before.
void PondSessionClass::FromJSON(const core::Value& wireObject)
{
    SessionRecord record = SessionRecord::Read(wireObject);
    _clientStartTime = record.clientStart;
    _start = record.start;
    _end = record.end;
    _food = std::move(record.food);
    _actions = std::move(record.actions);
    _fishDataAtStartOfSession = std::move(record.fish);
    _countTowardsPortal = record.countTowardsPortal;
}

// The actions and the food are stored as JSON texts inside the object, which is why SerialiseIn
// parses them a second time. A koi that is gone leaves no "fid" key.
core::Value PondSessionClass::SerialiseOut() const
{
    using Key = SessionRecord;
    core::Value saveForm = core::Value::Map{
        {"clientStartTime", _clientStartTime},
        {std::string(Key::START), _start},
        {std::string(Key::END), _end},
        {"fishDataAtStartOfSession", _fishDataAtStartOfSession},
        {"openActionIndex", _openActionIndex},
        {"startingXp", _startingXp},
        {std::string(Key::ACTIONS), core::toJson(ActionList())},
        {std::string(Key::FOOD), core::toJson(SessionRecord::FoodList(_food))},
        {std::string(Key::COUNT_TOWARDS_PORTAL), _countTowardsPortal},
    };
    if (_genetics)
        saveForm.set("fid", _genetics->Fid());
    return saveForm;
}

void PondSessionClass::SerialiseIn(const core::Value& saveForm)
{
    using Key = SessionRecord;
    _clientStartTime = saveForm["clientStartTime"].toInt(_clientStartTime);
    _start = saveForm[Key::START].toInt(_start);
    _end = saveForm[Key::END].toInt(_end);
    _fishDataAtStartOfSession = saveForm["fishDataAtStartOfSession"].toText();
    _openActionIndex = saveForm["openActionIndex"].toInt(_openActionIndex);
    _startingXp = ReadCount(saveForm["startingXp"].toText());
    // A missing list is read as "[]" and gives an empty one, whereas a missing number above keeps
    // the member's present value.
    _food = SessionRecord::ReadFood(core::parseJson(saveForm[Key::FOOD].toText("[]"), "a session's food"));
    _actions = SessionRecord::ReadActions(core::parseJson(saveForm[Key::ACTIONS].toText("[]"), "a session's actions"));
    _countTowardsPortal = saveForm[Key::COUNT_TOWARDS_PORTAL].toText() == "true";
    // The koi must already be in the game state when its sessions are restored, or the lookup
    // cannot find it.
    if (saveForm.has("fid"))
        _genetics = _host.GameData().GetFish(saveForm["fid"].toInt());
}

} // namespace tovan
