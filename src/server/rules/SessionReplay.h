#pragma once

#include "server/account/Account.h"
#include "tovan/model/Fields.h"
#include "tovan/model/protocol/SessionAction.h"

#include <map>

namespace server {

namespace Action = tovan::SessionAction;

/// What a tick's sessions came to, as far as its answer depends on it.
struct PlayOutcome {
    /// The koi that swam last, and what it did in this tick.
    int pondFid = 0;
    bool ate = false;
    bool passedMidLevel = false;

    /// Given to a player whose last koi ascended.
    Koi replacementKoi;
};

/// Applies one reported play session to an account: the points spent, then the food, then the actions. It throws
/// `ImpossiblePlay` at the first thing that could not have happened, and the account must then be dropped.
class SessionReplay final {
public:
    SessionReplay(Account& account, const tovan::PondSessionClass& session, PlayOutcome& outcome);

    void run();

    /// In server seconds, and never later than the server's own clock.
    int endTime() const { return _endTime; }

private:
    void takeAttributes(const tovan::Fields& koiText);
    void checkFood() const;
    void feed();
    /// Moves up to that many of the uncounted prey into the koi's gem rows.
    void countPrey(int prey, int most);
    void countPreyNeededBy(const tovan::GemProgressDataClass& gems, int row);

    void apply(const Action::Mate& action);
    void apply(const Action::Spurn& action);
    void apply(const Action::Hatch& action);
    void apply(const Action::ReleaseEgg& action);
    void apply(const Action::ReleaseKoi& action);
    void apply(const Action::Rename& action);
    void apply(const Action::Craft& action);
    void apply(const Action::OpenPortal& action);
    void apply(const Action::OpenTreasure& action);
    void apply(const Action::SetUserFlags& action);
    void apply(const Action::SetFacebookId& action);
    void apply(const Action::ClaimInboxItem& action);
    void apply(const Action::DeclineInboxItem& action);
    void apply(const Action::ClaimVideoReward& action);

    void apply(const Action::BuyItem& action);
    void apply(const Action::BuyHatchNow& action);
    void apply(const Action::BuyRandomKoi& action);
    void apply(const Action::BuyClone& action);
    /// Throws unless the item is on sale.
    const tovan::ShopItem& itemOnSale(std::string_view id) const;
    void pay(int pearls);

    /// Null for a koi that has left; a koi that the account never had is impossible.
    Koi ownKoi(int fid) const;
    /// The koi that an action in the pond concerns.
    Koi pondKoi() const;
    tovan::Nest::Egg ownEgg(int egid) const;
    /// With the tolerance in the player's favour.
    int secondsUntilDue(const tovan::EggDataClass& egg) const;
    void hatchEgg(const tovan::EggDataClass& egg);
    void ascend(const tovan::GeneticsClass& koi);

    Account& _account;
    tovan::GameDataClass& _game;
    const tovan::PondSessionClass& _session;
    PlayOutcome& _outcome;
    const double _seconds;
    const int _endTime;
    /// Null when the session has no koi, or its koi has left.
    Koi _koi;
    /// Eaten, but not yet in a gem row: how many of each kind.
    std::map<int, int> _uncountedPrey;
    int _videos = 0;
};

} // namespace server
