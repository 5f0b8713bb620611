// The actions of a play session, apart from what pearls buy.

#include "server/Errors.h"
#include "server/rules/Breeding.h"
#include "server/rules/SessionReplay.h"
#include "tovan/model/tuning/Lookup.h"
#include "tovan/model/tuning/PondTuning.h"

namespace server {

namespace Settings = tovan::Settings;

namespace {

// Far beyond honest play; they keep an account small.
constexpr std::size_t MAX_WAITING_DELIVERIES = 32;
constexpr std::size_t MAX_ITEM_TEXT = 512;
constexpr int MAX_CRAFT_REPEATS = 1000;

/// The bits that only a purchase or the server itself changes.
int serverOwnedFlags(const tovan::ItemCatalogue& items)
{
    // Besides the fixed bits, each pearl offer may name a bit of its own, which joins the mask. An
    // offer without one adds 0.
    int flags = Settings::FLAG_SUPPORT_NEW | Settings::FLAG_STARTER_PACK_BOUGHT | Settings::FLAG_PAYING_PLAYER |
                Settings::FLAG_SVR_ONLY_BROADCAST_MSG_SENT;
    for (const auto& group : items.pearlGroups)
        for (const tovan::PearlOffer& offer : group)
            flags |= offer.userFlag.value_or(0);
    return flags;
}

} // namespace

void SessionReplay::apply(const Action::Mate& action)
{
    // A koi that has left makes the mating a no-op, while one that the account never had throws.
    const Koi koi = ownKoi(action.fid);
    if (!koi)
        return;
    Ledger& ledger = _account.ledger;
    Partner* partner = tovan::FindFirst(ledger.partners, koi->Fid(), &Partner::fid);
    // Whatever its state, a partner must be on record. The states are told apart below, since a
    // used partner is no proof of impossible play.
    requirePossible(partner, "a mating without a partner");
    // A late answer can show a partner whom an earlier mating has already used. A full nest lays nothing, and a
    // partner is used only by the mating that gives its egg.
    if (partner->state == Partner::State::Mated || _game.Eggs().IsFull())
        return;
    partner->state = Partner::State::Mated;

    // Ids only grow and are not used twice, which is what lets the release of an egg tell one long
    // gone from one that never existed.
    const int egid = ledger.nextEgid++;
    _game.Eggs().AddEggToList(std::make_shared<tovan::EggDataClass>(_account, egid, koi->ToFullString(),
                                                                    partner->koiText, _account.world.now));
    // The egg is in the nest already. This list only keeps its id until an answer has told the
    // client of it.
    ledger.unannouncedEggs.push_back(egid);
    ledger.hasMated = true;
}

void SessionReplay::apply(const Action::Spurn& action)
{
    // The fid is not checked against the account's koi, because an unknown one finds no partner
    // and changes nothing. Only a waiting partner can be spurned, so a mated one stays mated.
    Partner* partner = tovan::FindFirst(_account.ledger.partners, action.fid, &Partner::fid);
    if (partner && partner->state == Partner::State::Waiting)
        partner->state = Partner::State::Spurned;
}

tovan::Nest::Egg SessionReplay::ownEgg(int egid) const
{
    auto egg = _game.Eggs().GetEgg(egid);
    requirePossible(egg != nullptr, "an egg that is not there");
    return egg;
}

int SessionReplay::secondsUntilDue(const tovan::EggDataClass& egg) const
{
    // Worked out in double, so that the subtraction cannot overflow an int. Zero or less means
    // due: the tolerance lets an egg hatch that many seconds before its hatch time.
    return tovan::Saturated(static_cast<double>(egg.ServerHatchTime()) - _endTime -
                            Settings::INCUBATION_DISCREPENCY_ALLOWED);
}

void SessionReplay::apply(const Action::Hatch& action)
{
    const auto egg = ownEgg(action.egid);
    // Judged at the session's end, not at the moment of the action, so an egg that came due at any
    // time during the session passes.
    requirePossible(secondsUntilDue(*egg) <= 0, "an early hatching");
    hatchEgg(*egg);
}

void SessionReplay::hatchEgg(const tovan::EggDataClass& egg)
{
    Ledger& ledger = _account.ledger;
    // Hatchlings queue here until an answer delivers them, one at a time. With 32 waiting, the
    // next hatching is refused.
    requirePossible(ledger.hatchlings.size() < MAX_WAITING_DELIVERIES, "too many hatchings without a slot");
    // The child is made from the egg, so this must come before the egg is deleted. Both ways of
    // hatching, waiting and paying, end here.
    ledger.hatchlings.push_back({egg.Egid(), breeding::childOf(_account, egg)->ToSubString()});
    ledger.hasHatched = true;
    _game.Eggs().DeleteEgg(egg.Egid());
}

void SessionReplay::apply(const Action::ReleaseEgg& action)
{
    const int egid = action.egid;
    // The id need only have been given out at some time. With `nextEgid` at 5, ids 1 to 4 pass and
    // 0 and 5 throw. Unlike `ownEgg`, this accepts an egg that is no longer in the nest.
    requirePossible(egid > 0 && egid < _account.ledger.nextEgid, "an egg that never was");
    _game.Eggs().DeleteEgg(egid);
}

void SessionReplay::apply(const Action::ReleaseKoi& action)
{
    if (const Koi koi = ownKoi(action.fid)) {
        // Checked only while the koi is still there, so a repeated release of one that has left is
        // ignored, even when a single koi remains.
        requirePossible(_game.FishList().size() > 1, "releasing the last koi");
        _account.removeKoi(*koi);
    }
}

void SessionReplay::apply(const Action::Rename& action)
{
    requirePossible(action.altName.size() <= Action::Rename::LONGEST_ALT_NAME, "a name that is too long");
    if (const Koi koi = ownKoi(action.fid))
        koi->SetSVR_alt_name(action.altName);
}

void SessionReplay::apply(const Action::Craft& action)
{
    requirePossible(action.row && action.repeats <= MAX_CRAFT_REPEATS, "a craft of no row");
    const int row = *action.row;
    const Koi koi = pondKoi();
    for (int done = 0; koi && done < action.repeats; ++done) {
        // Must come before the check, in every round: food that several rows ask for may still be
        // uncounted, and the craft would then seem to lack its ingredients. Taking only what this
        // row needs leaves the rest for other rows.
        countPreyNeededBy(koi->Gems(), row);
        requirePossible(koi->Gems().CanCraftRow(row), "a craft without its ingredients");
        koi->Gems().CraftGem(row);
    }
}

void SessionReplay::apply(const Action::OpenPortal&)
{
    const Koi koi = pondKoi();
    if (!koi)
        return;
    requirePossible(koi->Gems().PortalCrafted(), "a portal that was not crafted");
    // The tick's answer moves a koi with an opened portal on to its next level.
    koi->Gems().SetPortalOpened();
    // No recipe for the next level means that this was the last portal, and the koi leaves the
    // pond for good.
    if (!_account.Data().GemsData().Level(koi->PortalLevel() + 1))
        ascend(*koi);
}

void SessionReplay::ascend(const tovan::GeneticsClass& koi)
{
    // The removal comes first so that the test for an empty pond below sees the pond without this
    // koi. The koi is still read after it, so the caller must hold on to it, as `OpenPortal` does
    // with its local handle.
    _account.removeKoi(koi);
    _game.GiveRewards(tovan::RewardName::ASCENSION);
    _game.RegisterDragonInCollection(koi);
    if (_game.FishList().empty()) {
        // The new koi is noted in the outcome too, because the client learns of it only through
        // the tick's answer.
        _outcome.replacementKoi = breeding::starterKoi(_account);
        _account.addKoi(_outcome.replacementKoi);
    }
}

void SessionReplay::apply(const Action::OpenTreasure& action)
{
    const int seed = action.seed;
    const int type = action.type;
    // The starting treasure is not in the ledger, so it must be let through before the checks on
    // the seed, and it gives nothing here.
    if (tovan::TickField::Treasure{action.fid, seed, type}.IsSameOffer(tovan::TickField::STARTING_TREASURE))
        return;

    auto& treasures = _account.ledger.treasures;
    // A seed within the range but no longer in the ledger belongs to a treasure already gone, and
    // is ignored below. One outside the range was never given out.
    requirePossible(seed > 1 && seed < _account.ledger.nextTreasureSeed, "a treasure that was never offered");
    const auto treasure = std::ranges::find(treasures, seed, &Treasure::seed);
    if (treasure == treasures.end())
        return;
    requirePossible(treasure->type == type, "a treasure of another kind");
    // Erased before the reward, so that one seed pays once however often the action is reported.
    treasures.erase(treasure);

    // A boost lives and ends on the device.
    if (type == Treasure::PEARL)
        _game.AddPremiumCurrency(1);
    else if (const Koi koi = pondKoi(); koi && type >= Treasure::GEM)
        koi->Gems().AwardBonusGem(type - Treasure::GEM);
}

void SessionReplay::apply(const Action::SetUserFlags& action)
{
    requirePossible(action.flags.has_value(), "flags that are no number");
    const int kept = serverOwnedFlags(_account.Data().ItemData());
    // The kept bits come from the account and the others from the client. With a mask of 1100,
    // stored flags 0101 and sent flags 1010, the result is 0100 | 0010 = 0110.
    _game.ReplaceFlags((_game.PreferenceFlags() & kept) | (*action.flags & ~kept));
}

void SessionReplay::apply(const Action::SetFacebookId& action)
{
    requirePossible(action.id.size() <= Action::SetFacebookId::LONGEST_ID, "a social id that is too long");
    if (!action.id.empty())
        _account.linkSocialId(action.id);
}

void SessionReplay::apply(const Action::ClaimInboxItem& action)
{
    auto& claims = _account.ledger.claims;
    // Claims are only queued here, so both their number and the length of each text need a limit.
    requirePossible(claims.size() < MAX_WAITING_DELIVERIES && action.item.size() <= MAX_ITEM_TEXT, "a flood of claims");
    claims.emplace_back(action.item);
}

void SessionReplay::apply(const Action::DeclineInboxItem& action)
{
    _account.takeFromInbox(action.item);
}

void SessionReplay::apply(const Action::ClaimVideoReward& action)
{
    const tovan::PearlOffer* offer = _account.Data().ItemData().FindVideoOffer(action.incentiveId);
    requirePossible(offer, "a video that is not on offer");
    // Only the first can have begun before the session did, and none lasts under a second.
    requirePossible(_videos++ <= _seconds, "more videos than there was time for");
    _game.AddPremiumCurrency(offer->quantity);
}

} // namespace server
