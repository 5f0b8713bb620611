#pragma once

#include "lib/server/ServerMessageQueueClass.h"
#include "lib/utils/Log.h"
#include "platform/core/EventDispatcher.h"
#include "tovan/net/ServerClientHost.h"
#include "tovan/net/ServerResponseEvent.h"
#include "tovan/net/UpTest.h"

namespace tovan {

/// The client of the game server; the game controller owns the one instance. Every command is answered by a
/// `ServerResponseEvent`: in a later frame by the server, or at once by the offline server. Commands that change the
/// player's state go through an ordered queue, one at a time, and may be answered by both (docs/server-client.md).
class ServerInterfaceClass final : public core::EventDispatcher {
public:
    enum Version { eVersionLive = 1, eVersionTest, eVersionCode, eVersionDev, eVersionDev2, eVersionLocalHost };
    enum Connection { COMMUNICATIONS_OFF, COMMUNICATIONS_ON, COMMUNICATIONS_REFRESHING };

    /// `ServerIsOffline` or the wait for a queued command's answer has changed.
    static constexpr std::string_view CHANGE = "change";

    explicit ServerInterfaceClass(ServerClientHost& game, lib::LogFunction log = lib::Common::OutputAppendText);

    /// Fixes the addresses and, given a listener, starts the up-test.
    void Initialise(UpTest::Listener listener);
    /// A missing id is reported as an error.
    void SetPlayerInfo(const std::optional<std::string>& playerUid, const std::optional<std::string>& platformUid,
                       std::string_view platformName, std::string_view playerName);

    /// "http:" or "https:", as the app itself was loaded.
    static std::string Protocol();
    static Version GetServerVersion() { return eVersionLive; }
    static std::string GetAppId();
    static std::string Fb_appNamespace();
    const std::string& Fb_appURL() const { return _appUrl; }
    /// Ends in "/". The data files and the news pages lie under it too.
    const std::string& RootURL() const { return _rootUrl; }
    const std::string& Hash() const { return _hash; }
    const std::string& PlayerUid() const { return _playerUid; }
    const std::string& PlayerName() const { return _playerName; }

    // Queued commands

    void GetGameStartData();
    void CommunicationsTick(std::string_view sessionsJson);
    void ProcessInAppPurchase(std::string_view purchaseType, std::string_view receiptJson);
    void SendGiftRequest(std::string_view friendSocialId, int koiId);

    // Direct commands

    void UpdateServerFriendsDataAdd(std::string_view friendSocialId);
    void UpdateServerFriendsDataRemove(std::string_view friendUid);
    void GetServerFriendsData();
    void ResetAccount();
    void SendSupportMessage(std::string_view email, std::string_view message);
    void GetSupportHistory();
    void ReportErrorRequest(std::string_view name, std::string_view errorText, std::string_view screenshotName = {},
                            std::string_view inputTrace = {});
    void UpdateUserPermissions(bool granted);
    void RegisterFeeds(std::string_view postId, std::string_view storyId);

    // The connection

    bool ServerIsOffline() const { return _offline; }
    void SetServerIsOffline(bool offline);
    Connection ConnectionState() const;

    // The queue

    /// Posts the head unless it is already awaited; also while offline, which is how the server is found again.
    bool SendFirstQueuedMessage();
    int QueuedMessagesCount() const { return _outgoingMessageQueue.QueuedMessagesCount(); }
    /// Their ids, oldest first. While the answer to a gift is dispatched, it is about the first.
    std::vector<int> KoiOfQueuedGifts() const;
    void SaveMessageQueueToCache(core::Value& saveTree) const;
    void LoadMessageQueueFromCache(const core::Value& saveTree);
    /// Drops the queued commands, and the answers to all requests that are still under way.
    void ResetServerMessageQueue();

private:
    using Message = lib::QueuedServerMessageClass;

    /// The last two texts that went one way, for error reports.
    struct History {
        std::string last;
        std::string previous;

        void Add(std::string text) { previous = std::exchange(last, std::move(text)); }
    };

    /// The command with the player's identity, and then the arguments (`CommandForm`).
    Message MakeMessage(std::string_view command, const core::Value::List& arguments) const;
    void SendWithVersion(std::string_view command, const core::Value::List& arguments = {});
    void SendWithoutEvent(std::string_view command, const core::Value::List& arguments);

    void CommonServerRequest(const Message& message);
    void SendServerRequest(const Message& message);
    void OnResponse(const Message& message, bool isStale, const host::HttpResponse& response);
    void Common_CompleteHandler_call(const std::string& text, const std::optional<std::string>& eventName);
    bool CheckSequence(const core::Value& answer);
    /// False when the answer must not acknowledge its command.
    bool ApplyResult(const core::Value& answer, const std::optional<std::string>& eventName);
    void AcknowledgeHead(const core::Value& answer, const std::optional<std::string>& eventName);
    void AnswerHeadOffline();
    void DispatchOfflineResponse(const Message& message);
    void Deliver(const std::optional<std::string>& eventName, core::Value answer);
    void SetAwaitingQueuedMessageResponse(bool awaiting);
    void Log(std::string_view text) const { _log(text, lib::Common::LOG_GAME_SERVER); }

    ServerClientHost& _game;
    lib::LogFunction _log;
    UpTest _upTest;
    std::string _rootUrl;
    std::string _appUrl;

    std::string _playerUid;
    std::string _playerPlatformUid;
    std::string _platformName;
    std::string _playerName;
    std::string _hash;

    lib::ServerMessageQueueClass _outgoingMessageQueue;
    bool _offline = true;
    bool _awaitingQueuedMessageResponse = false;
    /// The head's request has not ended. An answer that says nothing ends it and leaves the head awaited.
    bool _headInFlight = false;
    unsigned _resets = 0;
    History _sent;
    History _received;
};

} // namespace tovan
