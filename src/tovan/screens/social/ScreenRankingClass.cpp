/*
 * Ranks the player and their friends by score in a single list. Initialising the panel builds the
 * column and sends the first request. When the game data reports that the friends' scores are
 * ready, the handler turns them into entries, sorts them and replaces the list's items. A friend
 * who is added later sets off the same request again. Both requests go through RequestScores,
 * which starts listening, and the handler ends that listening as soon as it runs.
 */
#include "tovan/screens/social/ScreenRankingClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/menu/MenuParts.h"
#include "tovan/screens/social/GameFriendsClass.h"
#include "tovan/screens/social/GameSocialClass.h"
#include "tovan/screens/social/SocialParts.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/SocialHookUp.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

#include <algorithm>

namespace tovan {

using lib::Loc;

namespace {

constexpr double FIRST_SCORES_TIMEOUT_SECONDS = 15, LATER_SCORES_TIMEOUT_SECONDS = 7;
constexpr double HEADING_TOP = 10;

RankingEntry PlayersEntry()
{
    const GameDataClass& gameData = GameClass::Obj->GameData();
    const auto* network = GameClass::Obj->Social().GetSocialPlatform(social_platform::FACEBOOK);
    const bool hasNetworkPicture = network && GameFriendsClass::IsValidFriendProperty(network->MyPictureURL());
    // The player's picture falls back twice: from the network's address to the profile's, and from
    // there to the stock picture, which ProfilePicture puts in for an address that is not valid.
    // The flag is false without a network, so the null pointer is not followed here.
    return {ProfilePicture(hasNetworkPicture ? network->MyPictureURL() : gameData.PlayerProfile().PictureUrl),
            Loc::T("You", "IDS_YOU"), gameData.DragonPoints()};
}

RankingEntry FriendsEntry(const CommandAnswer::Friends::Friend& serverData)
{
    // The network's own record comes first, then what the game knows of the friend. If neither
    // exists the profile stays as constructed, and the helpers below replace a name or picture
    // that is not valid. The score comes from the server in each case.
    UserProfileClass person;
    if (const core::Value record = NetworkFriend(serverData.socialId); !record.isNull())
        person.CopySocialData(record);
    else if (const auto known = GameClass::Obj->GameData().Friends().GetFriend(serverData.uid))
        person = *known;
    return {ProfilePicture(person.PictureUrl), FriendName(person.Name), serverData.score};
}

} // namespace

ScreenRankingClass::ScreenRankingClass()
{
    _headerTitle = Loc::T("Ranking", "IDS_RANKING_HEADER");
    _enableBackgroundCaustics = true;
}

void ScreenRankingClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    AddGameServicesButton(header(), {.handler = {*this, &ScreenRankingClass::LeaderboardsButtonHandler},
                                     .icon = art::socialButtonsCrownUpTexture,
                                     .downIcon = art::socialButtonsCrownDownTexture,
                                     .name = "leaderboardsButton"});
    ui::LayoutGroup& column = AddMenuColumn(content());
    AddHeadings(column);
    _list = column.addChild(scene::make<ui::List<ListItemRendererRanking>>());
    _list->setScrollBar(nullptr);
    _list->setAnchors({.left = 0, .right = 0, .top = 112, .bottom = 0});

    RequestScores(FIRST_SCORES_TIMEOUT_SECONDS);
    GameFriendsClass::Obj->FriendAddedCallback = {*this, &ScreenRankingClass::FriendAdded};
}

void ScreenRankingClass::AddHeadings(ui::LayoutGroup& column)
{
    const auto heading = lib::ControlsHelper::CreateLabel(Loc::T("Friends Ranking", "IDS_FRIENDS_RANKING_HEADING"),
                                                          styles::LARGE_HEADING_LABEL, column);
    // The heading is centred, so at three quarters of the column's width it still leaves an eighth
    // on each side. The icon is anchored to the heading, not to the column, and so follows the
    // width of the translated text.
    heading->setMaxWidth(0.75 * MENU_COLUMN_WIDTH);
    heading->setAnchors({.top = HEADING_TOP, .horizontalCentre = 0});
    lib::ControlsHelper::CreateImageLoader(art::dragonPointIconTexture.Texture(), column)
        ->setAnchors({.left = ui::from(*heading, 10), .top = HEADING_TOP});
    AddLine(column, Loc::T("Ranked by dragon points", "IDS_GLOBAL_RANKING_SUBHEADING"), styles::SUB_HEADING_LABEL, 52);
}

void ScreenRankingClass::LeaderboardsButtonHandler()
{
    GameSocialClass::ShowGameServiceDefaultLeaderboardsUI();
}

void ScreenRankingClass::RequestScores(double timeoutSeconds)
{
    // Listening starts before the request, as an answer that came inside the call would otherwise
    // be missed.
    GameClass::Obj->GameData().listen(GameDataClass::SERVER_FRIENDS_DATA_READY, *this,
                                      &ScreenRankingClass::PopulateListWithFriendsDataEventHandler);
    GameClass::Obj->Social().GetServerFriendsData(timeoutSeconds);
}

void ScreenRankingClass::FriendAdded()
{
    RequestScores(LATER_SCORES_TIMEOUT_SECONDS);
}

void ScreenRankingClass::PopulateListWithFriendsDataEventHandler()
{
    GameClass::Obj->GameData().unlisten(GameDataClass::SERVER_FRIENDS_DATA_READY, *this);

    // The player comes first among equals.
    std::vector entries{PlayersEntry()};
    for (const auto& serverData : GameClass::Obj->Social().ServerFriendsData())
        entries.push_back(FriendsEntry(serverData));
    // A plain sort could reorder equal scores. With the player at 300 and friends at 500 and 300,
    // the result is 500, the player, then the other 300.
    std::ranges::stable_sort(entries, std::greater(), &RankingEntry::score);

    // The count includes the player: 19 friends make 20 entries and still get this row, 20 friends
    // make 21 and do not. It is added after the sort, so it stays last whatever its score, and
    // longer lists are not cut.
    if (entries.size() <= MAX_RANKED_FRIENDS)
        entries.push_back({.thumbnail = art::defaultProfilePicTexture.Texture(),
                           .label = Loc::T("Add a friend", "IDS_ADD_A_FRIEND") + " ",
                           .addFriend = true});
    _list->items().assign(std::move(entries));
}

} // namespace tovan
