#include "platform/core/Json.h"
#include "server/Errors.h"
#include "server/commands/Handlers.h"
#include "server/rules/Breeding.h"
#include "tovan/model/Fields.h"
#include "tovan/model/ShopRules.h"

#include <fmt/format.h>

namespace server {

namespace {

namespace Answers = tovan::CommandAnswer;
namespace GiftRefusal = tovan::ResultCode::Gift;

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
        return GiftRefusal::FRIEND_NOT_FOUND;
    const tovan::PondTuning& pond = recipient->Data().PondData();
    if (koi.GiftCount() >= pond.maxTimesFishCanBeGifted)
        return GiftRefusal::GIFTED_TOO_OFTEN;
    if (koi.Level() > pond.maxLevelFishCanBeGifted)
        return GiftRefusal::LEVEL_TOO_HIGH;
    if (recipient->isInboxFull())
        return GiftRefusal::INBOX_FULL;
    if (!tovan::ShopRules::IsPatternUnlocked(recipient->game, koi.SkinPatternIndex()))
        return GiftRefusal::PATTERN_LOCKED;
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
    const auto other = findOther(account, socialId);
    if (!other)
        return Answers::FriendAdded{std::nullopt, socialId}.Value();

    const std::string uid = other->identity.uid();
    tovan::FriendList& friends = account.game.Friends();
    if (!friends.GetFriend(uid) && std::ssize(friends.FriendsProfiles()) >= tovan::Settings::MAX_FRIENDS)
        return result(tovan::ResultCode::FRIENDS_FULL);
    friends.SaveFriendData(uid, socialId, tovan::social_platform::FACEBOOK);
    if (const Neighbour* neighbour = account.world.rules.neighbourOn(other->identity.device))
        friends.GetFriend(uid)->Name = neighbour->name;
    return Answers::FriendAdded{uid, socialId}.Value();
}

} // namespace

core::Value sendGiftRequest(Account& account, const Command& command)
{
    const tovan::CommandForm::Gift gift = tovan::CommandForm::Gift::Read(command.variables);
    const Koi koi = account.game.GetFish(gift.fid);
    if (!koi)
        return result(GiftRefusal::KOI_NOT_FOUND);
    if (account.game.FishList().size() == 1)
        return result(GiftRefusal::LAST_KOI);

    const auto recipient = findFriend(account, gift.socialId);
    if (const std::string_view refusal = giftRefusal(*koi, recipient.get()); !refusal.empty()) {
        // A client that gave up waiting has told the player that the koi is released if it cannot be delivered.
        // One that is still waiting must not tell them that it has come back.
        Answers::Gift answer{std::string(refusal)};
        if (command.isMarkedOffline() || account.link.lateTickTime >= account.world.now - LATE_SECONDS) {
            account.removeKoi(*koi);
            answer.released = true;
        }
        return answer.Value();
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
    const auto update = tovan::CommandForm::FriendsUpdate::Read(command.variables);
    if (!update)
        throw BadRequest(fmt::format("{} is neither add nor remove", tovan::CommandForm::Argument(2)));
    if (const auto* add = std::get_if<tovan::CommandForm::AddFriend>(&update->change))
        return addFriend(account, add->socialId);
    account.game.Friends().RemoveFriendDataByUid(std::get<tovan::CommandForm::RemoveFriend>(update->change).uid);
    // Without the ids, which the client would take for a friend to add.
    return result();
}

core::Value getServerFriendsData(Account& account, const Command&)
{
    Answers::Friends friends;
    for (const auto& profile : account.game.Friends().FriendsProfiles()) {
        const std::string socialId = profile->PlatformId.value_or("");
        friends.friends.push_back({profile->Uid.value_or(""), socialId, account.world.store.scoreOf(socialId)});
    }
    return friends.Value();
}

} // namespace server
