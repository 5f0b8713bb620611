/*
 * Turns the game's calls into server commands. Each command method fills a form, and
 * `SendWithVersion`, `SendWithoutEvent` or `MakeMessage` wraps it into a message for
 * `CommonServerRequest`. A message copies the player's identity and the hash when it is made, so a
 * later `SetPlayerInfo` does not reach commands that already wait in the queue. `Initialise` has
 * to come before the first command, because it sets the root address that requests are posted
 * under.
 */
#include "lib/locale/Loc.h"
#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/utils/MD5.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "tovan/model/protocol/CommandForm.h"
#include "tovan/model/protocol/ServerCommand.h"
#include "tovan/model/protocol/ServerPath.h"
#include "tovan/model/protocol/UpTestScript.h"
#include "tovan/net/ServerInterfaceClass.h"

#include <fmt/format.h>

#include <cmath>

// The half of `ServerInterfaceClass` that knows where the server is and what each command says.

namespace tovan {

namespace Form = CommandForm;

namespace {

// Both limits count decoded characters, not bytes. The context limit holds for each text on its
// own, so the two sent texts, the two received ones and the input trace may together reach 51200
// characters.
constexpr std::size_t MAX_ERROR_CHARACTERS = 4000;
constexpr std::size_t MAX_CONTEXT_CHARACTERS = 10240;

const host::Settings& DeviceSettings()
{
    return host::Device::current().settings();
}

// Cuts the decoded text, since a cut among the bytes could split a multi-byte sequence. `substr`
// accepts a count beyond the end, so a shorter text is not cut.
std::string FirstCharacters(std::string_view text, std::size_t count)
{
    return core::encodeUtf8(core::decodeUtf8(text).substr(0, count));
}

} // namespace

// Whatever does not begin with "https:" in lower case, an empty address included, gives "http:".
std::string ServerInterfaceClass::Protocol()
{
    return DeviceSettings().profile.loaderUrl.starts_with("https:") ? "https:" : "http:";
}

std::string ServerInterfaceClass::GetAppId()
{
    return DeviceSettings().text("socialAppId", "0");
}

std::string ServerInterfaceClass::Fb_appNamespace()
{
    return DeviceSettings().text("socialAppNamespace", "vessa");
}

void ServerInterfaceClass::Initialise(UpTest::Listener listener)
{
    const auto& device = *lib::DeviceDetailsClass::Obj;
    const auto& settings = DeviceSettings();
    _rootUrl = fmt::format("{}//{}{}", Protocol(), _game.ServerHost(), ServerPath::ROOT);
    _appUrl = device.ClientLocation() == lib::DeviceDetailsClass::ON_LOCAL_DEBUG
                  ? fmt::format("{}//{}/ServerCode/", Protocol(), settings.text("developmentHost", "localhost"))
                  : fmt::format("{}//{}/{}/", Protocol(), settings.text("socialCanvasHost", "apps.social.invalid"),
                                Fb_appNamespace());
    // Elsewhere the hash stays as it is, and `GetGameStartData` makes one if it is still empty.
    if (device.ClientLocationOnFacebook())
        _hash = settings.profile.loaderParameters["client_hash"].toText();

    // Needs `_rootUrl`, so it comes after the addresses. An empty listener means no up-test.
    if (listener)
        _upTest.Start(_rootUrl + UpTestScript::Path(_game.AppVersion(), device.Platform()), std::move(listener));
}

void ServerInterfaceClass::SetPlayerInfo(const std::optional<std::string>& playerUid,
                                         const std::optional<std::string>& platformUid, std::string_view platformName,
                                         std::string_view playerName)
{
    // The error is not silent, so the queue has been reset by the time this goes on. The missing
    // id is then stored as an empty text, and the other values as given. Messages carry the
    // platform id; the player's uid is not part of them.
    if (!playerUid || !platformUid)
        _game.HandleError(
            fmt::format(
                "ServerInterfaceClass.SetPlayerInfo received invalid data: inPlayerUid - {} inPlayerPlatformUid - {}",
                playerUid.value_or("null"), platformUid.value_or("null")),
            false);
    _playerUid = playerUid.value_or("");
    _playerPlatformUid = platformUid.value_or("");
    _platformName = platformName;
    _playerName = playerName;
}

void ServerInterfaceClass::GetGameStartData()
{
    // A hash from the loader or from the save is kept; only an empty one is replaced. This has to
    // happen before the message is made, because `MakeMessage` copies the hash into it.
    if (_hash.empty()) {
        // Whole milliseconds: 1700000000.1239 seconds become 1700000000123, whose text is
        // digested.
        const double nowMs = std::floor(core::Scheduler::current().clock().unixSeconds() * 1000);
        _hash = lib::MD5::DigestHex(core::toText(nowMs));
    }
    const Form::StartData form{_game.DeviceString(), std::string(lib::Loc::Language())};
    SendWithVersion(form.COMMAND, form.Arguments());
}

void ServerInterfaceClass::CommunicationsTick(std::string_view sessionsJson)
{
    const Form::Tick form{std::string(sessionsJson)};
    SendWithVersion(form.COMMAND, form.Arguments());
}

void ServerInterfaceClass::ProcessInAppPurchase(std::string_view purchaseType, std::string_view receiptJson)
{
    const Form::Purchase form{std::string(purchaseType), std::string(receiptJson)};
    SendWithVersion(form.COMMAND, form.Arguments());
}

void ServerInterfaceClass::SendGiftRequest(std::string_view friendSocialId, int koiId)
{
    const Form::Gift form{std::string(friendSocialId), koiId};
    SendWithVersion(form.COMMAND, form.Arguments());
}

// Reads the ids back from the queued variables with the form that wrote them. With a gift of koi
// 7, a tick and a gift of koi 9 in the queue it returns 7 and 9. The gift being answered is still
// included, because `Deliver` runs before `AcknowledgeHead` removes the head.
std::vector<int> ServerInterfaceClass::KoiOfQueuedGifts() const
{
    std::vector<int> ids;
    for (const Message& message : _outgoingMessageQueue.Messages())
        if (message.CorePhpName == Form::Gift::COMMAND)
            ids.push_back(Form::Gift::Read(message.ScriptVars).fid);
    return ids;
}

// Adding and removing are the same command; the alternative put into the form tells them apart.
// Adding takes a social id, removing a uid.
void ServerInterfaceClass::UpdateServerFriendsDataAdd(std::string_view friendSocialId)
{
    const Form::FriendsUpdate form{Form::AddFriend{std::string(friendSocialId)}};
    SendWithVersion(form.COMMAND, form.Arguments());
}

void ServerInterfaceClass::UpdateServerFriendsDataRemove(std::string_view friendUid)
{
    const Form::FriendsUpdate form{Form::RemoveFriend{std::string(friendUid)}};
    SendWithVersion(form.COMMAND, form.Arguments());
}

void ServerInterfaceClass::GetServerFriendsData()
{
    SendWithVersion(ServerCommand::GET_SERVER_FRIENDS_DATA);
}

// Goes without the client version but keeps its event name, since the game waits for the answer:
// `OnResponse` supplies an offline one if the request fails.
void ServerInterfaceClass::ResetAccount()
{
    const Form::ResetAccount form;
    CommonServerRequest(MakeMessage(form.COMMAND, form.Arguments()));
}

void ServerInterfaceClass::SendSupportMessage(std::string_view email, std::string_view message)
{
    const Form::SupportMessage form{std::string(email), std::string(message)};
    SendWithoutEvent(form.COMMAND, form.Arguments());
}

void ServerInterfaceClass::GetSupportHistory()
{
    CommonServerRequest(MakeMessage(ServerCommand::GET_SUPPORT_HISTORY, {}));
}

// The histories are copied into the form before the report is posted. `SendServerRequest` leaves
// reports out of `_sent`, so a second report still shows the commands that came before the first.
void ServerInterfaceClass::ReportErrorRequest(std::string_view name, std::string_view errorText,
                                              std::string_view screenshotName, std::string_view inputTrace)
{
    const auto context = [](std::string_view text) { return FirstCharacters(text, MAX_CONTEXT_CHARACTERS); };
    const Form::ErrorReport form{.name = std::string(name),
                                 .error = FirstCharacters(errorText, MAX_ERROR_CHARACTERS),
                                 .lastSent = context(_sent.last),
                                 .previousSent = context(_sent.previous),
                                 .lastReceived = context(_received.last),
                                 .screenshot = std::string(screenshotName),
                                 .inputTrace = context(inputTrace),
                                 .previousReceived = context(_received.previous)};
    SendWithoutEvent(form.COMMAND, form.Arguments());
}

void ServerInterfaceClass::UpdateUserPermissions(bool granted)
{
    const Form::UserPermissions form{granted};
    SendWithoutEvent(form.COMMAND, form.Arguments());
}

void ServerInterfaceClass::RegisterFeeds(std::string_view postId, std::string_view storyId)
{
    const Form::Feeds form{std::string(postId), std::string(storyId)};
    SendWithoutEvent(form.COMMAND, form.Arguments());
}

// The event name starts out equal to the command, which is what makes the answer arrive under the
// type `ServerResponseEvent` builds for that command. No root address is set, so the message goes
// to `_rootUrl`.
ServerInterfaceClass::Message ServerInterfaceClass::MakeMessage(std::string_view command,
                                                                const core::Value::List& arguments) const
{
    core::Value variables = Form::Common(_playerPlatformUid, _platformName, _hash);
    Form::AddArguments(variables, arguments);
    return {
        .ScriptVars = std::move(variables), .CorePhpName = std::string(command), .CoreEventName = std::string(command)};
}

// The version is read when the message is made, not when it is posted, so a command that waits in
// the queue keeps the version of that moment.
void ServerInterfaceClass::SendWithVersion(std::string_view command, const core::Value::List& arguments)
{
    Message message = MakeMessage(command, arguments);
    message.ScriptVars.set(Form::CLIENT_VERSION, _game.AppVersion());
    CommonServerRequest(message);
}

// Without an event name `Deliver` drops the answer, so no listener hears of it, be it from the
// server or from the offline server.
void ServerInterfaceClass::SendWithoutEvent(std::string_view command, const core::Value::List& arguments)
{
    Message message = MakeMessage(command, arguments);
    message.CoreEventName.reset();
    CommonServerRequest(message);
}

} // namespace tovan
