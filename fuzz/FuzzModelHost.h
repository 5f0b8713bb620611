#pragma once

#include "support/ShippedData.h"
#include "tovan/model/GameDataClass.h"

namespace fuzz {

/// The data files of the checkout, read once.
inline const tovan::DataFiles& shippedData()
{
    static const tovan::DataFiles data = support::readDataFiles(VESSA_DATA);
    return data;
}

/// The model around a fuzz target: the shipped data files and a clock that stands still. Like the game, it wipes the
/// state on an error that is not silent, and otherwise forgets what it is told. A wipe keeps the inbox, so a target
/// that must not carry state from one input to the next makes a host for each.
class FuzzModelHost final : public tovan::ModelHost {
public:
    tovan::GameDataClass& GameData() override { return game; }
    const tovan::DataFiles& Data() const override { return shippedData(); }
    int ServerTimeAtGameStart() const override { return 1'500'000'000; }
    int ElapsedTimeInMillisecondsSinceGameStart() const override { return 60'000; }
    int DeviceTimeNow() const override { return ServerTimeNow(); }
    void HandleError(const std::string&, bool silent) override
    {
        if (!silent)
            game.ClearAllData();
    }

    tovan::GameDataClass game{*this};
};

} // namespace fuzz
