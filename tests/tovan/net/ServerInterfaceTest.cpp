/*
 * Drives the server client against a scripted server and checks both what it posts and what it
 * tells the game. The fixture is the client's host and also its listener, and it intercepts each
 * HTTP request: Answer notes the request in posted and replies from answers, or with ok once those
 * run out. Queued commands carry a sequence number and go out one at a time, the next when the
 * head is answered; direct commands have no number and go at once. Tests script the answers, call
 * the client, let frames pass and then compare posted, heard, error and the queue.
 */
#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/serialisation/SerialiserClass.h"
#include "lib/utils/MD5.h"
#include "platform/core/Form.h"
#include "platform/core/Text.h"
#include "platform/services/Services.h"
#include "support/OffscreenDevice.h"
#include "tovan/net/ServerInterfaceClass.h"

#include <gmock/gmock.h>

namespace tovan {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Answer cuts this many characters off each address to get the script's name, so it must agree
// with ServerHost below.
constexpr std::string_view ROOT = "http://pond.test/Tovan/";
// Not a body any server sends: Answer turns this text into an IoError.
constexpr const char* FAIL = "(no connection)";
// Both sessions share one clientStart and differ in start, so an id made from clientStart alone
// would not tell them apart.
constexpr const char* SESSIONS = R"([{"class PondSessionClass":{"clientStart":7000,"start":5000}},
                                     {"class PondSessionClass":{"clientStart":7000,"start":95000}}])";

/// A client that is online, between a game that notes what it is told and a server that says "ok" unless scripted.
class ServerClient : public testing::Test, public ServerClientHost, public core::Object {
public:
    ServerClient()
    {
        // The interceptor belongs to the device and not to the client, so it stays in place when
        // Start builds another client.
        host.device.http().setInterceptor([this](const host::HttpRequest& request) { return Answer(request); });
        Start();
    }

    // Replaces the client with a fresh one, whose queue is empty and whose numbering begins at 0.
    // The listeners must be added again because they hang on the client. The fixture's own
    // records, such as heard and posted, are kept, so a test that starts twice clears what it
    // compares.
    void Start()
    {
        client.emplace(*this);
        client->Initialise(nullptr);
        client->SetPlayerInfo("nD", "D", "Android", "");
        client->SetServerIsOffline(false);
        for (const auto type : {ServerResponseEvent::GET_GAME_START_DATA, ServerResponseEvent::COMMUNICATIONS_TICK,
                                ServerResponseEvent::PROCESS_IN_APP_PURCHASE, ServerResponseEvent::SEND_GIFT_REQUEST,
                                ServerResponseEvent::GET_SERVER_FRIENDS_DATA, ServerResponseEvent::GET_SUPPORT_HISTORY})
            client->listen(type, *this, [this](ServerResponseEvent& event) {
                // Only the result word goes into heard; the whole answer is kept in lastAnswer,
                // where the next event overwrites it.
                heard.push_back(event.Result());
                lastAnswer = event.data;
            });
    }

    // Plays the server. It runs when a request is sent and not when its answer arrives, so
    // scripted answers are handed out in the order of sending even if latencies differ.
    host::HttpResponse Answer(const host::HttpRequest& request)
    {
        const std::string script = request.url.substr(ROOT.size());
        lastForm = core::decodeForm(request.body);
        EXPECT_EQ(request.method, host::HttpMethod::Post);
        // A direct command has neither value, and two missing values compare equal.
        EXPECT_EQ(lastForm["seq"], lastForm["checkSeq"]);
        const std::string seq = lastForm["seq"].toText();
        // Gives entries such as "CommunicationsTick 0 offline": the script without its ending, the
        // number if there is one, and a mark if the form has an offline variable.
        posted.push_back(core::replaceAll(script, ".php", "") + (seq.empty() ? "" : " " + seq) +
                         (lastForm.has("offline") ? " offline" : ""));
        if (request.sendAtMostOnce)
            sentAtMostOnce.push_back(posted.back());

        // The default answer repeats the request's number, since the client takes a message off
        // its queue only for a matching one.
        std::string body = seq.empty() ? "result=ok" : "result=ok&seq=" + seq;
        if (!answers.empty()) {
            body = answers.front();
            answers.pop_front();
        }
        return {.outcome = body == FAIL ? host::HttpOutcome::IoError : host::HttpOutcome::Complete, .body = body};
    }

    std::string ServerHost() const override { return "pond.test"; }
    std::string AppVersion() const override { return "1.2"; }
    std::string DeviceString() const override { return "a|b|9"; }
    bool IsPondCreated() const override { return pondExists; }
    bool HasPendingData() const override { return hasPendingData; }
    // Like the game, the host wipes the queue on an error, so a test that provokes one finds
    // nothing queued afterwards.
    void HandleError(const std::string& message, bool) override
    {
        error = message;
        Wipe("error");
    }
    void SessionExpired() override { heard.emplace_back("expired"); }
    void ServerResettingClient() override { Wipe("reset"); }
    void ShowClientNeedsToBeUpdated() override { heard.emplace_back("update"); }
    // Called from within the client's own handling of an answer, so the client must bear having
    // its queue emptied at that point.
    void Wipe(const char* reason)
    {
        heard.emplace_back(reason);
        client->ResetServerMessageQueue();
    }

    // Enough steps for answers without latency to arrive and for the queued messages behind them
    // to follow.
    void Settle() { host.step(10); }

    // The device, services and details are declared before the client, so they are built first and
    // outlive it.
    support::OffscreenDevice host;
    services::Services services;
    lib::DeviceDetailsClass details{lib::DeviceDetailsClass::Host::OfCurrentDevice(), 570, 760};
    // Optional so that Start can destroy it and build another in place.
    std::optional<ServerInterfaceClass> client;
    bool pondExists = true;
    bool hasPendingData = false;
    std::deque<std::string> answers;
    Texts posted;
    Texts sentAtMostOnce;
    Texts heard;
    core::Value lastForm;
    core::Value lastAnswer;
    std::string error;
};

TEST_F(ServerClient, UpTestTellsItsListenerOnce)
{
    // The time limit lies between these latencies. In the second round the real answer would come
    // at 11, still within the 12 that are run, and must not be reported on top of the timeout.
    for (const auto& [latency, expected] : {std::pair{9.0, "ok"}, {11.0, "timed out"}}) {
        heard.clear();
        answers = {"ok"};
        host.device.http().setLatency(latency);
        client->Initialise({*this, [this](const std::optional<host::HttpResponse>& response) {
                                heard.push_back(response ? response->body : "timed out");
                            }});
        host.run(12);
        EXPECT_THAT(heard, ElementsAre(expected));
        EXPECT_EQ(posted.back(), "UpTest?v=1.2&p=Android");
    }
}

TEST_F(ServerClient, CommandsCarryTheirVariables)
{
    // The third variable is the same digest in each command, so one prefix serves for them all.
    const std::string identity = "var1=D&var2=Android&var3=" + lib::MD5::DigestHex("1700000000000") + "&";
    const auto expectPost = [&](std::string_view command, const std::string& variables) {
        Settle();
        // The numbers are removed because Answer has compared them with each other and posted
        // shows their value. The rest is compared as a whole, so an unexpected extra variable
        // fails too.
        lastForm.erase("seq");
        lastForm.erase("checkSeq");
        EXPECT_EQ(posted.back(), command);
        EXPECT_EQ(lastForm, core::decodeForm(identity + variables)) << core::encodeForm(lastForm);
    };
    client->GetGameStartData();
    expectPost("GetGameStartData 0", "var4=a|b|9^en&clientVersion=1.2");
    client->CommunicationsTick("[]");
    expectPost("CommunicationsTick 1", "var4=[]&var5=live&clientVersion=1.2");
    client->ProcessInAppPurchase("TestInAppPurchase", "{&}");
    // The ampersand of the payload has to arrive escaped, or it would split the form into another
    // variable.
    expectPost("ProcessInAppPurchase 2", "var4=TestInAppPurchase&var5={%26}&clientVersion=1.2");
    client->SendGiftRequest("f", 7);
    expectPost("SendGiftRequest 3", "var4=f&var5=7&clientVersion=1.2");
    client->UpdateServerFriendsDataAdd("f");
    // Adding fills var5 and leaves var4 empty; removing does the reverse.
    expectPost("UpdateServerFriendsData", "var4=&var5=f&var6=add&clientVersion=1.2");
    client->UpdateServerFriendsDataRemove("u");
    expectPost("UpdateServerFriendsData", "var4=u&var5=&var6=remove&clientVersion=1.2");
    client->ResetAccount();
    expectPost("ResetAccount", "var4=###");
    client->SendSupportMessage("a@b", "???");
    expectPost("SendSupportMessage", "var4=YUBi&var5=Pz8.");
    client->UpdateUserPermissions(true);
    expectPost("UpdateUserPermissions", "var4=1");
    client->RegisterFeeds("p", "s");
    expectPost("RegisterFeeds", "var4=p&var5=s");
}

TEST_F(ServerClient, OnlyACommandThatIsQueuedMayBeSentAgainByTheNetwork)
{
    client->GetGameStartData();
    client->SendSupportMessage("a@b", "???");
    client->CommunicationsTick("[]");
    client->UpdateUserPermissions(true);
    client->ReportErrorRequest("D", "a fault");
    client->RegisterFeeds("p", "s");
    Settle();
    // Only presence is checked here, because the tick waits for the start data's answer while the
    // direct commands overtake it.
    EXPECT_THAT(posted, testing::IsSupersetOf({"GetGameStartData 0", "CommunicationsTick 1"}));
    EXPECT_THAT(sentAtMostOnce,
                ElementsAre("SendSupportMessage", "UpdateUserPermissions", "ReportError", "RegisterFeeds"));
}

TEST_F(ServerClient, AnErrorReportQuotesTheLastTrafficAndItsAnswerIsNotRead)
{
    // Taken in order by the support history, the tick and the two reports.
    answers = {"result=ok&first", "result=ok&seq=0&second", "result=error", "result=error"};
    client->GetSupportHistory();
    // Long enough to exceed the 10240 that a report quotes of one request.
    client->CommunicationsTick(std::string(20'000, 'x'));
    Settle();
    // The second report must quote the same traffic as the first would, so reports and their
    // answers may not enter the record. lastForm holds the second.
    for (int report = 0; report < 2; ++report)
        client->ReportErrorRequest("me", core::encodeUtf8(std::u32string(5000, U'ō')));
    Settle();

    // The cut is at 4000 characters and not bytes: each of these takes two bytes in UTF-8, so 8000
    // bytes remain.
    EXPECT_EQ(lastForm["var5"], core::encodeUtf8(std::u32string(4000, U'ō')));
    EXPECT_THAT(lastForm["var6"].toText(), testing::AllOf(HasSubstr("Tick.php?var1=D"), testing::SizeIs(10240)));
    EXPECT_THAT(lastForm["var7"].toText(), HasSubstr("GetSupportHistory.php?"));
    EXPECT_EQ(lastForm["var8"], "result=ok&seq=0&second");
    EXPECT_EQ(lastForm["var11"], "result=ok&first");
    // Both reports were answered with result=error, which would reach HandleError for a queued
    // command.
    EXPECT_EQ(error, "");

    // Nor is that to a posted story, which nobody waits for.
    answers = {"result=error"};
    client->RegisterFeeds("p", "s");
    Settle();
    EXPECT_EQ(posted.back(), "RegisterFeeds");
    EXPECT_EQ(error, "");
}

TEST_F(ServerClient, EveryResultHasItsEffect)
{
    using enum ServerInterfaceClass::Connection;
    // Each answer goes to a purchase with a tick queued behind it. A count of 0 means that both
    // were answered or that the queue was wiped; 2 means that the purchase is still the head, as
    // when the answer has no number to match.
    const struct {
        const char* answer;
        Texts heard;
        int stillQueued;
        ServerInterfaceClass::Connection state;
        const char* error = "";
    } cases[] = {
        {"Warning: x\nresult=ok_newUser&seq=0", {"ok_newUser", "ok"}, 0, COMMUNICATIONS_ON},
        {"<html>", {}, 2, COMMUNICATIONS_REFRESHING},
        {"result=ok", {"ok"}, 2, COMMUNICATIONS_REFRESHING},
        {"result=serverResettingClient&seq=0", {"reset"}, 0, COMMUNICATIONS_ON},
        {"result=error&why=a%20b", {"error"}, 0, COMMUNICATIONS_ON, "result is NOT ok result=error&why=a b"},
        {"result=ok&seq=5",
         {"error"},
         0,
         COMMUNICATIONS_ON,
         "ResponseSequence(5) != _outgoingMessageQueue.SequenceId(0)"},
        {"result=ok_expiredHash&seq=0", {"expired", "ok"}, 0, COMMUNICATIONS_ON},
        {"result=ok_databaseOffline&seq=0", {"ok_waitForServer"}, 2, COMMUNICATIONS_OFF},
        {"result=ok_outdatedClient&seq=0", {"update"}, 2, COMMUNICATIONS_REFRESHING},
        {FAIL, {"ok_waitForServer"}, 2, COMMUNICATIONS_OFF},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.answer);
        Start();
        heard.clear();
        error.clear();
        // Only the purchase gets the scripted answer; if the tick goes out, it gets the default
        // ok, which is the second entry in some of the heard lists.
        answers = {expected.answer};
        client->ProcessInAppPurchase("TestInAppPurchase", "{}");
        client->CommunicationsTick("[]");
        Settle();
        EXPECT_EQ(heard, expected.heard);
        EXPECT_EQ(client->QueuedMessagesCount(), expected.stillQueued);
        EXPECT_EQ(client->ConnectionState(), expected.state);
        EXPECT_THAT(error, HasSubstr(expected.error));
    }
}

TEST_F(ServerClient, WhatAListenerThrowsIsReported)
{
    // The exception must not escape into the frame that delivers the answer; it reaches
    // HandleError with its type and message.
    client->listen(ServerResponseEvent::COMMUNICATIONS_TICK, *this, [] { throw std::runtime_error("bad egg"); });
    client->CommunicationsTick("[]");
    Settle();
    EXPECT_EQ(error, "[catch Common_CompleteHandler] Error: std::runtime_error: bad egg bad egg");
}

TEST_F(ServerClient, TheQueueKeepsOrderIdsAndMarksThroughAnOutage)
{
    std::vector<int> states;
    client->listen(ServerInterfaceClass::CHANGE, *this, [&] { states.push_back(client->ConnectionState()); });
    // The first failure meets the tick itself, the second its resending when the gift is queued.
    answers = {FAIL, FAIL};
    client->CommunicationsTick(SESSIONS);
    Settle();
    // The state is read inside the listener, so this is what the client reports at the moment of
    // each change.
    EXPECT_THAT(states, ElementsAre(2, 2, 0));
    // The client answers the failed tick itself, naming each session as clientStart^start, while
    // the tick stays queued for the server.
    EXPECT_EQ(lastAnswer, core::decodeForm("result=ok&sessions=7000^5000~7000^95000"));

    client->SendGiftRequest("f", 7);
    // A gift asked for during an outage is told "error" at once, yet it is queued and gets number
    // 1.
    EXPECT_EQ(heard.back(), "error");
    Settle();
    client->ReportErrorRequest("me", "goes nowhere");
    Settle();
    // Queuing this resends the head, which now succeeds, and the rest follows in order. Only the
    // resent tick has the offline mark, and the error report made during the outage was never
    // posted.
    client->ProcessInAppPurchase("TestInAppPurchase", "{}");
    Settle();

    EXPECT_THAT(posted, ElementsAre("CommunicationsTick 0", "CommunicationsTick 0 offline",
                                    "CommunicationsTick 0 offline", "SendGiftRequest 1", "ProcessInAppPurchase 2"));
    EXPECT_EQ(client->QueuedMessagesCount(), 0);
    EXPECT_EQ(client->ConnectionState(), ServerInterfaceClass::COMMUNICATIONS_ON);
    EXPECT_EQ(error, "");
}

TEST_F(ServerClient, StartDataAskedForOfflineSayWhetherAnyAreWaiting)
{
    client->SetServerIsOffline(true);
    client->GetGameStartData();
    hasPendingData = true;
    client->GetGameStartData();
    client->GetSupportHistory();
    // Nothing has to settle: offline, the client answers within the call. Whether the host has
    // pending data decides between the first two results.
    EXPECT_THAT(heard, ElementsAre("ok_connectToServer", "ok_useCachedData", "ok"));
    EXPECT_EQ(lastAnswer["offline"], "1");
}

TEST_F(ServerClient, TheServerRenumbersTheQueueAndTheSnapshotKeepsIt)
{
    // The number 9 does not match the head's 0, but together with seqReset it is no error: the
    // waiting messages are numbered on from 40.
    answers = {"result=ok&seq=9&seqReset=40", FAIL};
    client->GetGameStartData();
    Texts resumed;
    // The gifts are queued before any answer can arrive, so all twelve are waiting when the reset
    // comes and become 41 to 52. The first of them then fails, which gives it the offline mark
    // that the snapshot has to keep.
    for (int seq = 41; seq < 53; ++seq) {
        client->SendGiftRequest("f", seq);
        resumed.push_back("SendGiftRequest " + std::to_string(seq) + (seq == 41 ? " offline" : ""));
    }
    Settle();
    const std::string hash = client->Hash();
    lib::SerialiserClass snapshot(host.home.path(), "Test");
    client->SaveMessageQueueToCache(snapshot.Data());
    ASSERT_TRUE(snapshot.SaveData());

    Start();
    posted.clear();
    client->LoadMessageQueueFromCache(snapshot.LoadData());
    client->SendFirstQueuedMessage();
    // More steps than Settle takes, since twelve messages go out one after another.
    host.step(30);
    client->CommunicationsTick("[]");
    resumed.emplace_back("CommunicationsTick 53");
    EXPECT_THAT(posted, ElementsAreArray(resumed));
    // The second client carries on with the hash that the first one saved.
    EXPECT_EQ(lastForm["var3"], hash);
}

TEST_F(ServerClient, AnswersToRequestsFromBeforeAResetAreDropped)
{
    // Both are taken up before the reset, as Answer runs on sending. The first bears number 0,
    // which the new head will have again, so the number alone can't show that it is stale.
    answers = {"result=ok_old&seq=0", "result=ok_old"};
    client->CommunicationsTick("[]");
    client->GetServerFriendsData();
    client->ResetServerMessageQueue();
    host.device.http().setLatency(1);
    client->GetGameStartData();
    Settle();
    // The old answers have arrived by now, and neither was heard nor took the new head off the
    // queue.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(client->QueuedMessagesCount(), 1);

    host.run(1);
    EXPECT_THAT(heard, ElementsAre("ok"));
    EXPECT_EQ(posted.back(), "GetGameStartData 0");
    EXPECT_EQ(client->QueuedMessagesCount(), 0);
}

TEST_F(ServerClient, AFailingDirectCommandLeavesTheHeadInFlight)
{
    answers = {"result=ok_bought&seq=0", FAIL};
    // The purchase is under way for a second, while the direct command after it fails at once.
    host.device.http().setLatency(1);
    client->ProcessInAppPurchase("TestInAppPurchase", "{}");
    host.device.http().setLatency(0);
    client->UpdateUserPermissions(true);
    Settle();
    EXPECT_TRUE(client->ServerIsOffline());
    // Queued while offline, it would normally resend the head; here the head is still in flight
    // and must not be posted twice.
    client->CommunicationsTick("[]");
    host.run(2);

    EXPECT_THAT(posted, ElementsAre("ProcessInAppPurchase 0", "UpdateUserPermissions", "CommunicationsTick 1"));
    // The first ok is the client's own offline answer to the tick; the last is the server's, after
    // the purchase's answer has restarted the queue.
    EXPECT_THAT(heard, ElementsAre("ok", "ok_bought", "ok"));
    EXPECT_EQ(client->QueuedMessagesCount(), 0);
}

TEST_F(ServerClient, AHeadWaitsForThePondUnlessStartDataWaitForIt)
{
    pondExists = false;
    client->CommunicationsTick("[]");
    EXPECT_THAT(posted, IsEmpty());

    answers = {FAIL};
    // Start data have to be fetched before there can be a pond, so with them in the queue the tick
    // ahead of them may go too.
    client->GetGameStartData();
    Settle();
    EXPECT_THAT(heard, ElementsAre("ok", "ok_connectToServer"));

    client->SendFirstQueuedMessage();
    Settle();
    EXPECT_THAT(posted, ElementsAre("CommunicationsTick 0", "CommunicationsTick 0 offline", "GetGameStartData 1"));
}

} // namespace
} // namespace tovan
