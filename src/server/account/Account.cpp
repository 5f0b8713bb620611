/*
 * Turns stored accounts into live ones and back, and makes the changes that touch both the game
 * and the server's records. The stored body is one JSON object with "game", "ledger" and "link";
 * the identity is passed to the store beside it. Koi enter through `addKoi` and leave through
 * `removeKoi`, which keep the slots, the current koi and the ledger in step. All of this happens
 * in memory until `save` writes the parts together.
 */
#include "server/account/Account.h"

#include "platform/core/Json.h"
#include "server/rules/Breeding.h"
#include "tovan/model/StartDataKey.h"

namespace server {

using tovan::GameDataClass;

namespace {

std::unique_ptr<Account> open(const World& world, const std::optional<StoredAccount>& stored)
{
    return stored ? std::make_unique<Account>(world, *stored) : nullptr;
}

} // namespace

Account::Account(const World& world, std::string device) : world(world), identity{.device = std::move(device)} {}

Account::Account(const World& world, const StoredAccount& stored) : world(world), identity(stored.identity)
{
    const core::Value body = core::parseJson(stored.body, "the account");
    game.Load(body["game"]);
    ledger = Ledger::fromJson(body["ledger"]);
    link = Link::fromJson(body["link"]);
}

std::unique_ptr<Account> Account::onDevice(const World& world, std::string_view device)
{
    return open(world, world.store.accountOnDevice(device));
}

std::unique_ptr<Account> Account::withSocialId(const World& world, std::string_view socialId)
{
    return open(world, world.store.accountWithSocialId(socialId));
}

void Account::save()
{
    core::Value body;
    body.set("game", game.ToStartData());
    body.set("ledger", ledger.toJson());
    body.set("link", link.toJson());
    world.store.saveAccount(identity, game.DragonPoints(), core::toJson(body));
}

// The body is parsed leniently: one that cannot be parsed gives an empty link instead of an
// exception. This object's own game and ledger stay as they are.
void Account::takeOver(const StoredAccount& stored)
{
    identity = stored.identity;
    link = Link::fromJson(core::tryParseJson(stored.body).value_or(core::Value())["link"]);
    // Without a next number the client's state counts as out of date, and with the digest and
    // answer cleared, no earlier command can be matched to an old answer.
    link.nextSeq.reset();
    link.startSeq.reset();
    link.lastCommandDigest = link.lastAnswer = "";
}

void Account::startNewGame()
{
    // The id counters start over with the ledger, while the identity and the link are kept.
    ledger = {};
    game.ClearAllData(true);
    namespace Key = tovan::StartDataKey;
    game.Load(core::Value::Map{
        {std::string(Key::PEARLS), world.rules.startingPearls},
        {std::string(Key::FISH_SLOTS), world.rules.startingSlots},
        {std::string(Key::FLAGS), world.rules.startingFlags},
        {std::string(Key::CREATED), world.now},
        {std::string(Key::FISH_LIST), "[]"},
        {std::string(Key::INBOX_DATA), ""},
    });
    // Comes last, because it needs the slots loaded above and the fresh counter: the starter gets
    // fid 1 and `nextFid` becomes 2.
    addKoi(breeding::starterKoi(*this));
}

bool Account::linkSocialId(std::string_view socialId)
{
    // Naming the id that the account already has succeeds without a lookup. The new id is in
    // memory only until `save`.
    if (socialId != identity.socialId && world.store.accountWithSocialId(socialId))
        return false;
    identity.socialId = socialId;
    return true;
}

void Account::addKoi(const Koi& koi)
{
    // Ids are never handed out twice within a game, since the counter only grows here; `hasHadKoi`
    // relies on that.
    koi->SetFid(ledger.nextFid++);
    koi->SetSVR_lastUpdate(std::to_string(world.now));
    // Callers have to make sure of a free slot first, as full slots are an error here and not a
    // result.
    if (!game.AddFishToSlots(koi))
        throw std::logic_error("a koi was delivered to full slots");
    if (!game.CurrentPondFish())
        game.SetCurrentPondFish(koi);

    const auto event = game.RegisterFishInCollection(*koi);
    if (event == GameDataClass::COLLECTION_PATTERN_COMMON_COMPLETE ||
        event == GameDataClass::COLLECTION_PATTERN_RARE_COMPLETE)
        game.RewardCompletedCollection(koi->SkinPatternIndex(), koi->Look().IsRare());
}

void Account::removeKoi(const tovan::GeneticsClass& koi)
{
    std::erase_if(ledger.partners, [&koi](const Partner& partner) { return partner.fid == koi.Fid(); });
    // Compared by address, so the caller must pass the very koi that the game holds, not a copy of
    // it.
    if (game.CurrentPondFish().get() == &koi)
        game.SetCurrentPondFish(game.GetLastPlayedFish(&koi));
    // The slots may hold the last pointer to the koi, so its reference is not used after this.
    game.RemoveFishFromSlots(koi);
}

// A social id that holds the item format's separator is left out, as it would break the item's
// text apart.
void Account::sendToInbox(const tovan::GeneticsClass& koi, std::string_view senderUid, std::string_view senderSocialId)
{
    // The uid names the sender as well.
    if (tovan::InboxItemClass::HoldsSeparator(senderSocialId))
        senderSocialId = {};
    const auto item = std::make_shared<tovan::InboxItemClass>(*this);
    item->SetSVR_senderUid(senderUid);
    item->SetSVR_senderFbid(senderSocialId);
    item->SetSVR_genetics(koi.ToSubString());
    item->SetSVR_sentTime(std::to_string(world.now));
    game.Inbox().AddItem(item);
    ledger.inboxChanged = true;
}

// The whole text has to match. Of several identical items only the first is taken, so each claim
// uses up one.
Koi Account::takeFromInbox(std::string_view itemText)
{
    const auto& items = game.Inbox().Items();
    const auto item = std::ranges::find(items, itemText, &tovan::InboxItemClass::ToString);
    if (item == items.end())
        return nullptr;
    Koi koi = (*item)->Genetics();
    game.Inbox().RemoveItem(*item);
    ledger.inboxChanged = true;
    return koi;
}

void Account::HandleError(const std::string& message, bool silent)
{
    // `readKoiText` catches this exception type to name the text that was refused.
    if (!silent)
        throw std::runtime_error(message);
}

} // namespace server
