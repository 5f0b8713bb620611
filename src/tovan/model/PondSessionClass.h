#pragma once

#include "tovan/model/GeneticsClass.h"
#include "tovan/model/protocol/SessionAction.h"
#include "tovan/model/protocol/SessionRecord.h"

namespace tovan {

/// A span of play as it is reported to the server: the prey eaten and the things done, each an action text. A session
/// is made open and is shared between its koi and the game state's queues.
class PondSessionClass final {
public:
    explicit PondSessionClass(ModelHost& host, GeneticsClass* koi = nullptr);

    /// Also feeds the koi's gem rows, while its portal is not open.
    void Eat(int preyType);
    /// A craft that repeats the last action is counted in that action.
    void AddAction(const SessionAction::Action& action) { AddAction(SessionAction::Write(action)); }
    /// A session holds one opening at most; a second is an error.
    void OpenTreasure(int fid, int seed, int treasureType);
    bool HasOpenedTreasure() const { return _openActionIndex >= 0; }
    void Stop();

    bool IsCompleted() const { return _end != 0; }
    bool IsEmpty() const { return _food.empty(); }
    bool IsActionless() const { return _actions.empty(); }
    std::string SessionId() const { return SessionIdOf(_clientStartTime, _start); }
    /// A session's id as the server acknowledges it: its client start and its start, parted by "^".
    static std::string SessionIdOf(int clientStart, int start);
    /// Counted from the moment the start data were processed, which in server seconds is `SVR_clientStart`.
    int StartTimeInMilliseconds() const { return _start; }
    int EndTimeInMilliseconds() const { return _end; }

    int SVR_clientStart() const { return _clientStartTime; }
    int SVR_start() const { return _start; }
    int SVR_end() const { return _end; }
    const std::vector<FoodClass>& SVR_food() const { return _food; }
    const std::vector<std::string>& SVR_actions() const { return _actions; }
    /// The koi's text when the session opened; empty without a koi.
    const std::string& SVR_fish() const { return _fishDataAtStartOfSession; }
    bool SVR_countTowardsPortal() const { return _countTowardsPortal; }

    /// The wire object, `SessionRecord`'s.
    core::Value toJSON() const;
    void FromJSON(const core::Value& wireObject);

    /// The form in which the local snapshot keeps a session. Its koi is looked up in the game state.
    core::Value SerialiseOut() const;
    void SerialiseIn(const core::Value& saveForm);

private:
    void AddAction(std::string text);
    core::Value ActionList() const;

    ModelHost& _host;
    int _clientStartTime;
    int _start;
    int _end = 0;
    std::string _fishDataAtStartOfSession;
    core::Ref<GeneticsClass> _genetics;
    int _startingXp = 0;
    std::vector<std::string> _actions;
    std::vector<FoodClass> _food;
    /// Where the treasure action is; -1 while there is none.
    int _openActionIndex = -1;
    bool _countTowardsPortal = false;
};

} // namespace tovan
