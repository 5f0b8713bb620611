/*
 * Adds to an answer what the account has waiting and what a play may bring. addDeliveries takes at
 * most one egg, one hatchling and one claim from the ledger's queues, oldest first, and leaves the
 * rest for later answers. addVisits may add a partner and a treasure for the koi in the pond; both
 * are remembered in the ledger, so an open offer is not drawn anew.
 */
#include "server/rules/Deliveries.h"

#include "server/rules/Breeding.h"
#include "tovan/model/protocol/TickField.h"
#include "tovan/model/tuning/Lookup.h"

namespace server {

namespace Field = tovan::TickField;
using Field::Set;

namespace {

/// Beyond this the oldest is forgotten; it belongs to a koi or a level long gone.
constexpr std::size_t MAX_OPEN_TREASURES = 16;

template <class Item>
Item takeFirst(std::vector<Item>& items)
{
    // The list must not be empty.
    Item first = std::move(items.front());
    items.erase(items.begin());
    return first;
}

void announceEgg(Account& account, core::Value& answer)
{
    auto& egids = account.ledger.unannouncedEggs;
    // Eggs that no longer exist are dropped first, so the lookup below finds the one it takes.
    std::erase_if(egids, [&](int egid) { return !account.game.Eggs().GetEgg(egid); });
    if (egids.empty())
        return;
    const auto egg = account.game.Eggs().GetEgg(takeFirst(egids));
    Set(answer, Field::Mate{.created = egg->Created(),
                            .egid = egg->Egid(),
                            .triggerKoi = egg->SVR_triggerFishData(),
                            .partnerKoi = egg->SVR_partnerData()});
}

int awardsForBreeding(const Account& account, const tovan::KoiLook& look)
{
    const auto& awards = account.Data().GameServicesData().achievements;
    int bits = 0;
    // Award n is bit n, so matches at 0 and 3 give 9. The loop stops at the 31 value bits of an
    // int, past which the shift would overflow.
    for (int index = 0; index < std::min<int>(std::ssize(awards), std::numeric_limits<int>::digits); ++index)
        if (awards[index].koi == look)
            bits |= 1 << index;
    return bits;
}

void deliverHatchling(Account& account, core::Value& answer)
{
    // Without a free slot the hatchling stays queued and is tried again with a later answer.
    if (account.ledger.hatchlings.empty() || !account.game.HasFreeSlot())
        return;
    const Hatchling hatchling = takeFirst(account.ledger.hatchlings);
    const Koi koi = tovan::GeneticsClass::MakeFromString(account, hatchling.koiText);
    account.addKoi(koi);
    Set(answer, Field::Egg{hatchling.egid, koi->ToFullString()});

    tovan::Awards& awards = account.game.Achievements();
    // Masks out what is already unlocked: 9 won with 1 unlocked leaves 8, and 0 reports nothing.
    if (const int won = awardsForBreeding(account, koi->Look()) & ~awards.Unlocked()) {
        awards.AddNewlyUnlockedAchievements(won);
        Set(answer, Field::Achievements{won});
    }
}

void settleClaim(Account& account, core::Value& answer)
{
    if (account.ledger.claims.empty())
        return;
    const std::string itemText = takeFirst(account.ledger.claims);
    // The slot is checked first, so without one the item is not taken from the inbox. The claim
    // itself is used up either way.
    const Koi koi = account.game.HasFreeSlot() ? account.takeFromInbox(itemText) : nullptr;
    if (koi)
        account.addKoi(koi);
    Set(answer, koi ? Field::ClaimFish{{std::string(Field::TO_SLOTS), koi->ToFullString()}}
                    : Field::ClaimFish{{std::string(Field::ClaimFish::FAILED), {}}});
    // The client has already dropped the item, so it needs the inbox after a failure too.
    account.ledger.inboxChanged = true;
}

void beginNextPortalLevel(Account& account, core::Value& answer)
{
    for (const Koi& koi : account.game.FishList()) {
        // A koi at the last level has no next recipe and is passed over. The first koi that
        // qualifies ends the loop, as an answer carries one change of gems.
        if (koi->Gems().PortalOpened() && account.Data().GemsData().Level(koi->PortalLevel() + 1)) {
            koi->SetSVR_gems(breeding::freshGemProgress(account.world, koi->PortalLevel() + 1));
            Set(answer, Field::Gems{koi->Fid(), koi->SVR_gems()});
            return;
        }
    }
}

/// A partner's text, or the reason why none comes.
std::string offerPartner(Account& account, const tovan::GeneticsClass& koi)
{
    auto& partners = account.ledger.partners;
    Partner* last = tovan::FindFirst(partners, koi.Fid(), &Partner::fid);
    // A partner still waiting is not replaced, and neither it nor full egg slots cost a draw.
    if (last && last->state == Partner::State::Waiting)
        return std::string(Field::Partner::POSSIBLE_MISSING_SPURN);
    if (account.game.Eggs().IsFull())
        return std::string(Field::Partner::EGG_SLOTS_FULL);
    // The koi's old entry is reused, which keeps the list at one partner per koi.
    Partner& partner = last ? *last : partners.emplace_back();
    partner = {koi.Fid(), breeding::partnerFor(account, koi)->ToFullString()};
    return partner.koiText;
}

int drawTreasureType(const World& world, const tovan::GemProgressDataClass& gems)
{
    std::vector<int> gemIds;
    for (int row = 0; row < gems.length(); ++row)
        if (const auto target = gems.FindCraftedGemTargetPoint(row))
            gemIds.push_back(gems.ItemIDForRow(target->rowIndex, target->first));

    // Without a gem on offer, the draw is shared among the other kinds by their own weights.
    const auto& weights = world.rules.treasureWeights;
    const double gemWeight = gemIds.empty() ? 0 : weights.gem;
    // One draw runs through the weights in turn. With gem 5, pearl 1, agility 2 and speed 2, a
    // draw of 5.5 falls to 0.5 and then -0.5, a pearl; 7 leaves 1, agility; 8.5 leaves 2.5, speed.
    double draw = world.random.between(0, weights.speed + weights.agility + weights.pearl + gemWeight);
    if (!gemIds.empty()) {
        draw -= weights.gem;
        // A gem's type is its item id counted on from GEM.
        if (draw < 0)
            return Treasure::GEM + breeding::pick(world.random, gemIds);
    }
    draw -= weights.pearl;
    if (draw < 0)
        return Treasure::PEARL;
    return draw < weights.agility ? Treasure::AGILITY : Treasure::SPEED;
}

/// The koi's unopened treasure, else perhaps a new one.
const Treasure* offerTreasure(Account& account, const tovan::GeneticsClass& koi)
{
    auto& treasures = account.ledger.treasures;
    // The same koi at the same portal level gets the same treasure and seed until it is gone from
    // the ledger. One from an earlier level no longer matches.
    for (const Treasure& treasure : treasures)
        if (treasure.fid == koi.Fid() && treasure.portalLevel == koi.PortalLevel())
            return &treasure;

    const World& world = account.world;
    if (!world.random.chance(world.rules.treasureChance))
        return nullptr;
    if (treasures.size() >= MAX_OPEN_TREASURES)
        takeFirst(treasures);
    treasures.push_back(
        {koi.Fid(), koi.PortalLevel(), account.ledger.nextTreasureSeed++, drawTreasureType(world, koi.Gems())});
    // Points into the vector, so it holds only until the treasures next change.
    return &treasures.back();
}

} // namespace

void addDeliveries(Account& account, const PlayOutcome& outcome, core::Value& answer)
{
    announceEgg(account, answer);
    // Comes before the claim, so the hatchling gets the last free slot if both want it.
    deliverHatchling(account, answer);
    if (outcome.replacementKoi)
        Set(answer, Field::BoughtFish{{std::string(Field::TO_SLOTS), outcome.replacementKoi->ToFullString()}});
    beginNextPortalLevel(account, answer);
    settleClaim(account, answer);
    // Comes after settleClaim, which may have set the flag; the exchange clears it, so the inbox
    // is sent once per change.
    if (std::exchange(account.ledger.inboxChanged, false))
        Set(answer, Field::InboxData{account.game.Inbox().ToString()});
}

void addVisits(Account& account, const PlayOutcome& outcome, core::Value& answer)
{
    const Koi koi = account.game.GetFish(outcome.pondFid);
    if (!koi)
        return;

    const World& world = account.world;
    // Passing the middle level brings a partner for certain, while eating only gives a chance of
    // one.
    if (koi->Level() >= tovan::Settings::MIN_ADULT_LEVEL &&
        (outcome.passedMidLevel || (outcome.ate && world.random.chance(world.rules.partnerChance))))
        Set(answer, Field::Partner{offerPartner(account, *koi), koi->Fid()});

    // Once the portal is crafted, no treasure is offered, not even one left unopened.
    if (!koi->Gems().PortalCrafted())
        if (const Treasure* treasure = offerTreasure(account, *koi))
            Set(answer, Field::Treasure{treasure->fid, treasure->seed, treasure->type});
}

} // namespace server
