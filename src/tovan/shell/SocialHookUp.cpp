/*
 * Events from the social platforms and answers from the game server meet here and are passed on to
 * the game data. InitialiseSocialPlatforms() must run first: it makes the manager and attaches the
 * handlers, and until then platform lookups give null. A login leads to further requests, for
 * friends' profiles or for achievements and leaderboards, depending on the platform. Fetching the
 * server's friends' data is a separate exchange, in which a waiting alert, a time-out and the
 * answer all end in EndFriendsDataWait().
 */
#include "tovan/shell/SocialHookUp.h"

#include "lib/ingamestore/FacebookInGameStoreClass.h"
#include "lib/locale/Loc.h"
#include "lib/platforms/CatchErrors.h"
#include "lib/social/FacebookClass.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

namespace tovan {

namespace {

using lib::Loc;
using lib::SocialEventClass;

// The same platform numbers are declared in two places; the build stops if one of them changes
// alone.
static_assert(social_platform::FACEBOOK == SocialHookUp::Platform::FACEBOOK &&
              social_platform::GAME_CENTER == SocialHookUp::Platform::GAME_CENTER &&
              social_platform::GAME_SERVICES == SocialHookUp::Platform::GOOGLE_PLAY_GAMES);

// Acts only when both the store and the platform are the Facebook ones and a currency code is
// known; in other cases the store is left as it is.
void TellWebStoreTheCurrency(const SocialHookUp::Platform& platform)
{
    auto* store = dynamic_cast<lib::FacebookInGameStoreClass*>(lib::InGameStoreClass::Obj);
    const auto* network = dynamic_cast<const lib::FacebookClass*>(&platform);
    if (!store || !network || network->CurrencyCode().empty())
        return;
    const double offset = network->CurrencyOffset();
    // An offset of 100 gives two decimal places, 10 gives one and 1 gives none.
    const int decimalPlaces = offset >= 100 ? 2 : offset >= 10 ? 1 : 0;
    store->RegisterPlayerCurrencyAndLocale(network->CurrencyRate(), decimalPlaces, network->Locale(),
                                           network->CurrencyCode());
}

} // namespace

void SocialHookUp::InitialiseSocialPlatforms()
{
    // A second emplace would destroy the manager along with its platforms and listeners.
    if (_manager)
        return;
    _manager.emplace(Platform::Hooks{{*this, &SocialHookUp::ReceivedFromPlatformCallback}, GameClass::HandleError});
    _manager->listen(SocialEventClass::SOCIAL_PLATFORM_CONNECTED, *this, &SocialHookUp::SocialPlatformConnectedHandler);
    _manager->listen(SocialEventClass::SOCIAL_PLATFORM_CONNECTION_FAILED, *this, &SocialHookUp::OnConnectionFailed);
    _manager->listen(SocialEventClass::FRIEND_PROFILES_RECEIVED, *this, &SocialHookUp::OnFriendProfilesReceived);
    for (const std::string_view type : SocialEventClass::ALL_TYPES)
        _manager->listen(type, *this, [](const SocialEventClass& event) {
            lib::Common::OutputAppendText(event.SocialPlatform().SocialPlatformName() + ": " +
                                              std::string(event.type()),
                                          lib::Common::LOG_SOCIAL);
        });
    _game.ServerPhp().listen(ServerResponseEvent::UPDATE_SERVER_FRIENDS_DATA, *this, &SocialHookUp::OnFriendAdded);

    // The handlers are attached before this point because SetUp() may connect at once, and a login
    // reported then must find them.
    SetUp(Platform::FACEBOOK, {.appId = ServerInterfaceClass::GetAppId(),
                               .appNamespace = ServerInterfaceClass::Fb_appNamespace(),
                               .appUrl = _game.ServerPhp().Fb_appURL()});
    SetUp(Platform::GOOGLE_PLAY_GAMES, {});
}

SocialHookUp::Platform* SocialHookUp::GetSocialPlatform(int type) const
{
    return _manager ? _manager->GetSocialPlatform(static_cast<Platform::Type>(type & Platform::UNKNOWN)) : nullptr;
}

void SocialHookUp::LogIntoOutOfFacebook(bool login)
{
    if (Platform* network = GetSocialPlatform(Platform::FACEBOOK))
        login ? network->Connect() : network->Disconnect();
}

SocialHookUp::Platform* SocialHookUp::GetBestAvailableSocialPlatform() const
{
    for (const int type : {Platform::FACEBOOK, Platform::GAME_CENTER})
        if (Platform* platform = GetSocialPlatform(type); platform && platform->Connected())
            return platform;
    return nullptr;
}

// Facebook ranks above Game Center, and Game Center above UNKNOWN. A candidate of any other type
// never wins, nor does one equal to the current type, and nothing replaces Facebook.
bool SocialHookUp::IsMorePreferredSocialPlatform(int candidateType, int currentType)
{
    if (currentType == Platform::GAME_CENTER)
        return candidateType == Platform::FACEBOOK;
    return currentType == Platform::UNKNOWN &&
           (candidateType == Platform::FACEBOOK || candidateType == Platform::GAME_CENTER);
}

void SocialHookUp::GetServerFriendsData(double timeoutSeconds)
{
    _game.ServerPhp().listen(ServerResponseEvent::GET_SERVER_FRIENDS_DATA, *this, &SocialHookUp::OnServerFriendsData);
    const int now = _game.ElapsedTimeInMillisecondsSinceGameStart() / 1000;
    // Client time starts again at each reload, which makes the age negative.
    const int age = now - _friendsDataAskedAtSeconds;
    // Asked at second 40 and called at 42, the age is 2 and the stored friends are announced
    // again; at 43 the server is asked anew. An empty list is never reused, so the first call asks
    // even in the opening seconds.
    if (age >= 0 && age < MINIMUM_GET_SERVER_FRIENDS_DATA_SECONDS && !_serverFriendsData.empty()) {
        _game.GameData().dispatch(GameDataClass::SERVER_FRIENDS_DATA_READY);
        return;
    }
    // The age counts from the request, not from its answer.
    _friendsDataAskedAtSeconds = now;
    _game.ServerPhp().GetServerFriendsData();
    AppClass::Obj->RootInstance().ShowWaitingForServerAlert();
    // The timer of an earlier request would otherwise run out during this wait and end it too
    // soon.
    _friendsDataTimeout.cancel();
    // When the time is up the event is still sent, so those waiting for it carry on with whatever
    // friends were stored before.
    _friendsDataTimeout = scene::delayCall(timeoutSeconds, {*this, [this] { EndFriendsDataWait(true); }});
}

void SocialHookUp::ReceivedFromPlatformCallback(const core::Value& message)
{
    const std::string text = message.toText();
    lib::Common::OutputAppendText(text, lib::Common::LOG_JAVASCRIPT);
    // The text is a list of fields split by semicolons, and their order matters:
    // "type=PROMPT_FOR_PERMS;perms=ok" grants the permissions, while the same fields swapped do
    // nothing. The message is logged before this check, so rejected ones show up in the log too.
    const auto fields = core::split(text, ";");
    if (!message.isText() || fields.size() < 2)
        return;
    if (fields[0].starts_with("type=PROMPT_FOR_PERMS") && fields[1].starts_with("perms=ok"))
        _game.SetPermissions(true);
    else if (fields[0].starts_with("type=GIFT_REQUEST"))
        GameClass::HandleError("\n ShowGiftNotification(s) receivedFromJavaScript(): " + text);
}

void SocialHookUp::SetUp(Platform::Type type, const Platform::LoadingParameters& parameters)
{
    _manager->InitialiseSocialPlatform(type, parameters);
    if (_manager->IsAuthenticated(type))
        _manager->Connect(type);
}

void SocialHookUp::SocialPlatformConnectedHandler(const SocialEventClass& event)
{
    // Exceptions from either branch go to the game's error handler under this name.
    lib::CatchErrors("SocialPlatformConnectedHandler", GameClass::HandleError, [&] {
        Platform& platform = event.SocialPlatform();
        // Facebook leaves the lambda here, so achievements and leaderboards are synchronised only
        // for the other platforms.
        if (platform.SocialPlatformType() == Platform::FACEBOOK)
            return OnNetworkConnected(platform);
        _game.GameData().Achievements().SynchroniseAchievementsToSocialPlatform(platform.SocialPlatformType());
        _game.GameData().Achievements().SynchroniseLeaderboardsToSocialPlatform(platform.SocialPlatformType());
    });
}

void SocialHookUp::OnNetworkConnected(Platform& network)
{
    TellWebStoreTheCurrency(network);
    GameDataClass& gameData = _game.GameData();
    // Without loaded data or a current session the id is not queued for the server, but the
    // picture and the friends are still taken care of.
    if (const auto session = gameData.IsLoaded() ? gameData.CurrentSession() : nullptr)
        session->AddAction(SessionAction::SetFacebookId{network.SocialPlatformUid()});
    gameData.PlayerProfile().PictureUrl = network.MyPictureURL();
    network.GetFriendProfiles();
}

void SocialHookUp::OnConnectionFailed(const SocialEventClass& event)
{
    const Platform& platform = event.SocialPlatform();
    // A failure of another platform shows no alert and only reaches the log, through the listener
    // attached to all event types.
    if (platform.SocialPlatformType() == Platform::FACEBOOK)
        GameClass::ShowAlertOk(
            Loc::T("Cannot connect to " + platform.SocialPlatformName() + ". Please try again later.",
                   "IDS_FB_CONNECT_FAILED_MESSAGE"),
            Loc::T("Oops!", "IDS_FB_CONNECT_FAILED_TITLE"), lib::AlertType::ALERT_ERROR);
}

void SocialHookUp::OnFriendProfilesReceived(const SocialEventClass& event)
{
    _game.GameData().Friends().UpdateFriendsFromSocialData(event.SocialPlatform().SocialPlatformType());
}

void SocialHookUp::OnFriendAdded(const ServerResponseEvent& answer)
{
    const auto added = CommandAnswer::FriendAdded::Read(answer.data);
    if (!added)
        return;
    // An answer without a uid means that the friend does not play, so only the social id is
    // announced. With a uid the two ids are saved together as a Facebook friend.
    if (!added->uid)
        _game.GameData().dispatch(GameDataClass::FRIEND_NOT_PLAYER, false, added->socialId);
    else
        _game.GameData().Friends().SaveFriendData(*added->uid, added->socialId, Platform::FACEBOOK);
}

void SocialHookUp::OnServerFriendsData(const ServerResponseEvent& answer)
{
    // An answer that cannot be read leaves the stored friends untouched and takes down the alert
    // without announcing anything. The timer keeps running in that case and sends the event when
    // it ends.
    auto friends = CommandAnswer::Friends::Read(answer.data);
    if (friends)
        _serverFriendsData = std::move(friends->friends);
    EndFriendsDataWait(friends.has_value());
}

void SocialHookUp::EndFriendsDataWait(bool announce)
{
    // Once the wait is over, an answer that arrives late is no longer taken in.
    _game.ServerPhp().unlisten(ServerResponseEvent::GET_SERVER_FRIENDS_DATA, *this);
    AppClass::Obj->RootInstance().HideWaitingForServerAlert();
    if (!announce)
        return;
    // Left to run out, the time-out would take down the alert of whatever waits for the server by then.
    _friendsDataTimeout.cancel();
    _game.GameData().dispatch(GameDataClass::SERVER_FRIENDS_DATA_READY);
}

} // namespace tovan
