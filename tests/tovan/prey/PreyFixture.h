#pragma once

#include "support/Journey.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/prey/PreyBaseClass.h"
#include "tovan/prey/PreyManagerClass.h"

namespace tovan {

/// The running pond, with only the prey that the test puts there.
class PreyFixture : public testing::Test {
protected:
    enum Kind { DART = 1, JELLY, TADPOLE, STICKY, BOATMAN, PUFFER, LEAF, ANGEL, SHIELD, MINNOW, UP_DOWN, FROST, TAUNT };
    using Prey = PreyManagerClass::Prey;

    void SetUp() override
    {
        journey.start();
        Run(1);
    }

    static ScreenPondClass& Pond() { return *ScreenPondClass::Obj; }
    static PreyManagerClass& Population() { return *Pond().PreyManager(); }
    static PlayerFishClass& Koi() { return *Pond().Fish(); }

    Prey Put(int kind, lib::Vector2 position)
    {
        _invited.push_back(Population().Spawn(kind));
        _invited.back()->SetPosition(position);
        return _invited.back();
    }

    /// Has the koi so far from the prey, at that angle from its heading.
    static void Keep(PreyBaseClass& prey, double distance, double bearing = 0)
    {
        prey.SetPosition(Koi().Position() - lib::Vector2::FromPolar(distance, prey.SteerAngle() + bearing));
    }

    /// Steps frames until the time is up or the function, called before each, says to stop; gives which it was.
    bool RunUntil(double seconds, const std::function<bool()>& isDone)
    {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            for (const Prey& prey : Population().Preys())
                if (std::ranges::find(_invited, prey) == _invited.end())
                    prey->Die();
            if (isDone())
                return true;
            journey.wait(1.0 / 60);
        }
        return false;
    }

    void Run(
        double seconds, const std::function<void()>& eachFrame = [] {})
    {
        RunUntil(seconds, [&] { return eachFrame(), false; });
    }

    support::Journey journey{{.account = support::Journey::ADULT_KOI}};

private:
    std::vector<Prey> _invited;
};

} // namespace tovan
