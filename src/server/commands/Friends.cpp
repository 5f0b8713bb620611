#include "platform/core/Json.h"
#include "server/Errors.h"
#include "server/commands/Handlers.h"
#include "server/rules/Breeding.h"
#include "tovan/model/Fields.h"
#include "tovan/model/ShopRules.h"

namespace server {

namespace {

/// Null when nobody else has that social id.
std::unique_ptr<Account> findOther(const Account& account, std::string_view socialId)
{
    return socialId == account.identity.socialId ? nullptr : Account::withSocialId(account.world, socialId);
}

/// Null unless a friend of the account has that social id. A gift goes only to a friend, so to anyone else it is as
/// though nobody had the id.
std::unique_ptr<Account> findFriend(const Account& account, std::string_view socialId)
{
    const auto& friends = account.game.Friends().FriendsProfiles();
    const bool isFriend = std::ranges::any_of(
        friends, [&](const tovan::FriendList::Profile& profile) { return profile->PlatformId == socialId; });
    return isFriend ? findOther(account, socialId) : nullptr;
}

/// Empty when the gift can be delivered.
std::string_view giftRefusal(const tovan::GeneticsClass& koi, const Account* recipient)
{
    if (!recipient)
        return "ok_fail_friendNotFound";
    const tovan::PondTuning& pond = recipient->Data().PondData();
    if (koi.GiftCount() >= pond.maxTimesFishCanBeGifted)
        return "ok_fail_maxTimesFishCanBeGifted_exceeded";
    if (koi.Level() > pond.maxLevelFishCanBeGifted)
        return "ok_fail_maxLevelFishCanBeGifted_exceeded";
    if (recipient->isInboxFull())
        return "ok_inbox_full";
    if (!tovan::ShopRules::IsPatternUnlocked(recipient->game, koi.SkinPatternIndex()))
        return "ok_pattern_locked";
    return {};
}

void give(const Account& sender, tovan::GeneticsClass& koi, Account& recipient)
{
    koi.SetSVR_giftCount(std::to_string(koi.GiftCount() + 1));
    recipient.sendToInbox(koi, sender.identity.uid(), sender.identity.socialId);
}

/// Nobody plays a neighbour's game, so it makes room in its own inbox, and answers a gift with a koi of that pattern.
void returnTheFavour(Account& neighbour, Account& player, int pattern)
{
    if (neighbour.isInboxFull())
        neighbour.game.Inbox().RemoveItemAt(0);
    if (!player.isInboxFull())
        give(neighbour, *breeding::randomKoi(neighbour, pattern, false), player);
}

core::Value addFriend(Account& account, const std::string& socialId)
{
    core::Value answer = result();
    answer.set("friends_uid", "no_match_found");
    answer.set("friends_fbid", socialId);
    const auto other = findOther(account, socialId);
    if (!other)
        return answer;

    const std::string uid = other->identity.uid();
    tovan::FriendList& friends = account.game.Friends();
    if (!friends.GetFriend(uid) && std::ssize(friends.FriendsProfiles()) >= tovan::Settings::MAX_FRIENDS)
        return result("ok_friendsFull");
    friends.SaveFriendData(uid, socialId, tovan::social_platform::FACEBOOK);
    if (const Neighbour* neighbour = account.world.rules.neighbourOn(other->identity.device))
        friends.GetFriend(uid)->Name = neighbour->name;
    answer.set("friends_uid", uid);
    return answer;
}

} // namespace

core::Value sendGiftRequest(Account& account, const Command& command)
{
    const Koi koi = account.game.GetFish(tovan::ReadCount(command.variable(5)));
    if (!koi)
        return result("ok_fail_koiNotFound");
    if (account.game.FishList().size() == 1)
        return result("ok_fail_lastKoi");

    const auto recipient = findFriend(account, command.variable(4));
    if (const std::string_view refusal = giftRefusal(*koi, recipient.get()); !refusal.empty()) {
        // A client that gave up waiting has told the player that the koi is released if it cannot be delivered.
        // One that is still waiting must not tell them that it has come back.
        core::Value answer = result(refusal);
        if (command.isMarkedOffline() || account.link.lateTickTime >= account.world.now - LATE_SECONDS) {
            account.removeKoi(*koi);
            answer.set("released", 1);
        }
        return answer;
    }

    account.removeKoi(*koi);
    give(account, *koi, *recipient);
    if (account.world.rules.neighbourOn(recipient->identity.device))
        returnTheFavour(*recipient, account, koi->SkinPatternIndex());
    recipient->save();
    return result();
}

core::Value updateServerFriendsData(Account& account, const Command& command)
{
    if (command.variable(6) == "add")
        return addFriend(account, command.variable(5));
    if (command.variable(6) != "remove")
        throw BadRequest("var6 is neither add nor remove");
    account.game.Friends().RemoveFriendDataByUid(command.variable(4));
    // Without the ids, which the client would take for a friend to add.
    return result();
}

core::Value getServerFriendsData(Account& account, const Command&)
{
    core::Value::List friends;
    for (const auto& profile : account.game.Friends().FriendsProfiles()) {
        const std::string socialId = profile->PlatformId.value_or("");
        friends.push_back(core::Value::Map{
            {"uid", profile->Uid.value_or("")}, {"fbid", socialId}, {"score", account.world.store.scoreOf(socialId)}});
    }
    core::Value answer = result();
    answer.set("friends", core::toJson(friends));
    return answer;
}

} // namespace server
