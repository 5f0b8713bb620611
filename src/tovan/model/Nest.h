#pragma once

#include "tovan/model/EggDataClass.h"

namespace tovan {

/// The player's eggs, and the timer that tells when the next one is ready. The game state owns it and dispatches its
/// event.
class Nest final : public core::Object {
public:
    using Egg = std::shared_ptr<EggDataClass>;

    explicit Nest(ModelHost& host) : _host(host) {}

    /// Whoever adds eggs keeps the list within `Settings::MAX_EGG_SLOTS`.
    const std::vector<Egg>& EggList() const { return _eggList; }
    bool IsFull() const { return std::ssize(_eggList) >= Settings::MAX_EGG_SLOTS; }
    /// Null when there is no such egg.
    Egg GetEgg(int egid) const;
    void AddEggToList(Egg egg);
    void DeleteEgg(int egid);
    int NumberOfReadyEggs() const;
    /// The egg that the timer waits for, or -1.
    int NextEggIdToBeReady() const { return _nextEggIdToBeReady; }

    /// The egg just laid, until the player decides what becomes of it.
    Egg NewEgg() const { return _newEgg; }
    void SetNewEgg(Egg egg) { _newEgg = std::move(egg); }

    /// Leaves the timer to `RearmTimer`.
    void ReplaceEggList(std::vector<Egg> eggs) { _eggList = std::move(eggs); }
    void RearmTimer();
    void Clear();

private:
    void OnTimer();

    ModelHost& _host;
    std::vector<Egg> _eggList;
    Egg _newEgg;
    int _nextEggIdToBeReady = -1;
};

} // namespace tovan
