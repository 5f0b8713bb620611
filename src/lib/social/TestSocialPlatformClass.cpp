/*
 * Serves a fixed player and a fixed list of friends through the same base class calls and events
 * as a real service. Initialise connects at once, without waiting for Connect, and
 * GetFriendProfiles rebuilds the same list at each call.
 */
#include "lib/social/TestSocialPlatformClass.h"

#include <fmt/format.h>

namespace lib {

namespace {

using Map = core::Value::Map;
using List = core::Value::List;

constexpr int PLAYER_ID = 100'000'000;
constexpr int FRIEND_COUNT = 13;
/// The other friends have short ids, from 1, which differ from the ids of their pictures.
constexpr int FRIENDS_WITH_LONG_IDS = 3;

core::Value Record(core::Value id, const std::string& name, int pictureId)
{
    const std::string url =
        fmt::format("https://graph.socialnetwork.invalid/{}/picture?width=100&height=100", pictureId);
    return Map{
        {"id", std::move(id)}, {"name", name}, {"picture", Map{{"data", Map{{"url", url}}}}}, {"credit_balance", 5}};
}

core::Value Friends()
{
    core::Value friends;
    for (int number = 1; number <= FRIEND_COUNT; ++number) {
        // Friends 1 to 3 get ids 100000001 to 100000003; friend 4 gets id 1 and friend 13 gets id
        // 10.
        const int id = number <= FRIENDS_WITH_LONG_IDS ? PLAYER_ID + number : number - FRIENDS_WITH_LONG_IDS;
        core::Value& record =
            friends.push(Record(std::to_string(id), fmt::format("Test Friend {}", number), PLAYER_ID + number));
        // This is friend 5, the one whose record has games and a link to a further page.
        if (id == 2)
            record.set("games", Map{{"data", List{Map{{"id", "1001"}}, Map{{"id", "1002"}}}},
                                    {"paging", Map{{"next", "https://graph.socialnetwork.invalid/2/games?offset=2"}}}});
    }
    return friends;
}

} // namespace

TestSocialPlatformClass::TestSocialPlatformClass(Hooks hooks)
    : SocialPlatformInterfaceClass(FACEBOOK, "Test SocialPlatform", "f", std::move(hooks))
{
}

void TestSocialPlatformClass::Initialise(const LoadingParameters&)
{
    // Set before connecting, so that listeners to the connection already find the record.
    SetPlayerSocialData(Record(PLAYER_ID, "Tester", PLAYER_ID));
    BecomeConnected(Person::FromRecord(PlayerSocialData()));
}

void TestSocialPlatformClass::GetFriendProfiles()
{
    // ProcessFriendProfiles appends, so without this a second call would leave 26 friends.
    ClearFriends();
    ProcessFriendProfiles(Friends());
    Announce(SocialEventClass::FRIEND_PROFILES_RECEIVED);
}

} // namespace lib
