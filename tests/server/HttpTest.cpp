/*
 * Speaks HTTP to a running server, often byte by byte, and checks which files it serves, which
 * requests it refuses and with what status, how idle and slow connections end, and that junk gains
 * an account nothing. Http adds a plain GET to the folder, options, server and player of
 * ServerFixture. Tests that change files or options do so before restart(), which puts a server
 * with them in place. Refusals are mostly paired with a valid request or a look at the account, so
 * that a server that refused everything, or acted before refusing, would fail.
 */
#include "platform/core/Text.h"
#include "server/ServerFixture.h"
#include "server/http/HttpServer.h"

#include <list>
#include <thread>

namespace server {
namespace {

using support::HttpConnection;
using testing::HasSubstr;

struct Http : ServerFixture {
    // Opens a new connection for each request, so that one refusal cannot affect the next request.
    support::HttpReply get(std::string_view path) { return HttpConnection(server->port()).request("GET", path); }
};

TEST_F(Http, ServesItsFilesAndNoOthers)
{
    // Two places feed the same address: the picture comes from www/news and the French page from
    // news, yet both are asked for under /Tovan/news.
    core::makePrivateFolder(folder.path() / "www/news");
    core::makePrivateFolder(folder.path() / "news");
    core::replaceFile(folder.path() / "www/news/welcome.png", "picture");
    core::replaceFile(folder.path() / "news/News_fr.html", "nouvelles");
    core::replaceFile(folder.path() / "ItemData.json", "{}");
    restart();

    EXPECT_EQ(HttpConnection(server->port()).request("POST", "/Tovan/UpTest.php?v=1&p=Android").body, "ok");
    // The test puts no PondData.json in its folder, so the copy under data is served.
    // ItemData.json, which it does put there, is served from the folder instead.
    EXPECT_EQ(get("/Tovan/PondData.json?time=5").body, core::readFile("data/PondData.json"));
    EXPECT_EQ(get("/Tovan/ItemData.json").body, "{}");
    EXPECT_EQ(get("/Tovan/news/News_fr.php").body, "nouvelles");
    // There is no News_xx page, so another page is answered, and its picture link carries the
    // server's own address.
    EXPECT_THAT(get("/Tovan/news/News_xx.php").body,
                HasSubstr("<img src=\"" + server->url() + "/Tovan/news/welcome.png\""));
    EXPECT_EQ(get("/Tovan/news/welcome.png").body, "picture");

    // The statuses tell three cases apart: a name that is not served gives 404, a path that climbs
    // with ".." gives 400 even when the dots are percent-encoded, and a command asked for with GET
    // gives 405.
    for (const auto& [path, status] : {std::pair{"/Tovan/ServerData.json", 404},
                                       {"/PondData.json", 404},
                                       {"/Tovan//etc/passwd", 404},
                                       {"/Tovan/../home/accounts.sqlite", 400},
                                       {"/Tovan/news/%2e%2e/ServerData.json", 400},
                                       {"/Tovan/ResetAccount.php", 405}})
        EXPECT_EQ(get(path).status, status) << path;
}

TEST_F(Http, RefusesBodiesThatAreTooLargeChunkedOrMalformedAndHostsThatAreNot)
{
    // Ends without the blank line that closes the headers, so that a case can add length headers
    // of its own.
    const std::string head = "POST /Tovan/GetGameStartData.php HTTP/1.1\r\nHost: h\r\n";
    const auto post = [&](const std::string& body) {
        return fmt::format("{}Content-Length: {}\r\n\r\n{}", head, body.size(), body);
    };
    // This body is 19 bytes long, and the cases below rely on that. With "x" added it is 20, so
    // lengths of 19 and 20 are both believable, and the chunk size 13 is 19 in hexadecimal.
    const std::string good = "var1=d&var3=h&seq=0";
    // Exactly MAX_BODY_BYTES long: the 19 bytes of good, 6 for "&var4=", and the rest filled with
    // x. One byte more must give 413, while this body itself is accepted at the end of the test.
    const std::string largest = good + "&var4=" + std::string(HttpServer::MAX_BODY_BYTES - good.size() - 6, 'x');
    const std::pair<std::string, int> CASES[] = {
        {post(good + "&var4=" + std::string(8 << 20, 'x')), 413},
        {post(largest + "x"), 413},
        {head + "Content-Length: 99999999999\r\n\r\n", 413},
        {head + "Content-Length: 19\r\nContent-Length: 20\r\n\r\n" + good + "x", 400},
        {head + "content-length: 19\r\nContent-Length: 20\r\n\r\n" + good + "x", 400},
        {head + "Content-Length: 19, 20\r\n\r\n" + good + "x", 400},
        {head + "Transfer-Encoding: chunked\r\n\r\n13\r\n" + good + "\r\n0\r\n\r\n", 411},
        {head + "Content-Length: -1\r\n\r\n", 400},
        {post(""), 400},
        {post(good + "&seq=1"), 400},
        {post(good + "x"), 400},
        {post(good + std::string(100'000, '&')), 400},
        {post("var1=neighbour:1001&var3=h&seq=0"), 400},
        {"GET /Tovan/news/News_en.php HTTP/1.1\r\nHost: \"><b>\r\n\r\n", 400},
        {"GET /Tovan/news/News_en.php HTTP/1.1\r\n\r\n", 400},
        {"GET /Tovan/news/News_en.php HTTP/1.1\r\nHost: \r\n\r\n", 400},
        {"GET /Tovan/news/News_en.php HTTP/1.1\r\nHost: :8642\r\n\r\n", 400},
    };
    // The message shows the first 120 bytes, as one of the bodies is over 8 MiB.
    for (const auto& [bytes, status] : CASES)
        EXPECT_EQ(HttpConnection(server->port()).exchange(bytes).status, status) << bytes.substr(0, 120);
    // None of the refused bodies may have created the account of device d. This has to be asked
    // before the next line, which sends an accepted request for the same device.
    EXPECT_THROW(server->getAccount("d"), std::runtime_error);
    EXPECT_EQ(HttpConnection(server->port()).exchange(post(largest)).status, 200);
}

TEST_F(Http, ARefusedCommandSaysWhichOfItsVariablesIsWrong)
{
    // Apart from its one mistake each body is valid, so the reason can be about nothing else.
    // "%01" decodes to a control character.
    const std::pair<std::string_view, std::string_view> CASES[] = {
        {"var1=neighbour:1001&var3=h&seq=0", "var1 is not a device id"},
        {"var1=d&var3=%01&seq=0", "var3 is not a session hash"},
        {"var1=d&seq=0", "var1 and var3 are needed"},
        {"var1=d&var3=h&seq=-1", "seq is not a sequence number"},
        {"var1=d&var1=e&var3=h&seq=0", "a variable is given twice"},
    };
    for (const auto& [body, reason] : CASES) {
        const auto reply = HttpConnection(server->port()).request("POST", "/Tovan/GetGameStartData.php", body);
        EXPECT_EQ(reply.status, 400) << body;
        EXPECT_EQ(reply.body, reason) << body;
    }
}

TEST_F(Http, IdleConnectionsHoldNobodyUpAndAreDropped)
{
    options.idleSeconds = 3;
    restart();
    // A list leaves the connections where they were built while more are added. There are 300: a
    // third send nothing, a third stop in the request line, and a third promise 500 bytes of body
    // and send five.
    std::list<HttpConnection> idlers;
    for (int count = 0; count < 100; ++count)
        for (const char* beginning :
             {"", "POST /Tov", "POST /Tovan/ReportError.php HTTP/1.1\r\nContent-Length: 500\r\n\r\nvar1="})
            idlers.emplace_back(server->port()).send(beginning);

    const double began = core::realSeconds();
    player.reconnect(server->port());
    EXPECT_EQ(player.start()["result"], "ok_newUser");
    // Two seconds is less than the three that an idle connection is given, so the player cannot
    // have been served merely because the idlers were dropped first.
    EXPECT_LT(core::realSeconds() - began, 2);
    EXPECT_TRUE(std::ranges::all_of(idlers, &HttpConnection::isClosedByServer));
}

TEST_F(Http, ARequestMustComeWholeInTimeHoweverOftenItsBytesCome)
{
    // The tricklers send a byte more often than idleness is timed, so only the request's own time can cut them.
    options.idleSeconds = 2;
    options.requestSeconds = 4;
    restart();
    startWith();
    // The 30 bytes at the end are what the last trickler has left to send. At a byte every half
    // second, eight seconds send about 16 of them, so its request stays incomplete.
    const std::string body = "var1=t&var3=h&seq=0&var4=" + std::string(30, 'x');
    const std::string request = fmt::format(
        "POST /Tovan/GetGameStartData.php HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    struct Trickler {
        Trickler(int port, std::size_t sent) : connection(port), sent(sent) {}
        HttpConnection connection;
        // The number of request bytes sent so far, which is also the index of the next one.
        std::size_t sent;
        // Seconds until the server closed the connection. Zero means that it is still open, and
        // the loop below tests it as a flag.
        double cutAfter = 0;
    };
    std::list<Trickler> tricklers;
    // In the request line, in the headers, and in the body.
    for (const std::size_t beginning : {std::size_t{8}, request.find("Host"), request.size() - 30}) {
        tricklers.emplace_back(server->port(), beginning);
        tricklers.back().connection.send(request.substr(0, beginning));
    }

    const double began = core::realSeconds();
    double slowestTick = 0;
    for (double now = began; now < began + 8 && !std::ranges::all_of(tricklers, &Trickler::cutAfter);
         now = core::realSeconds()) {
        // Looks for the close before sending, so that no byte goes to a connection already found
        // closed. The request's last byte is held back in any case.
        for (Trickler& trickler : tricklers)
            if (!trickler.cutAfter && trickler.connection.hasBeenClosed())
                trickler.cutAfter = now - began;
            else if (!trickler.cutAfter && trickler.sent < request.size() - 1)
                trickler.connection.send(request.substr(trickler.sent++, 1));
        // The player's connection is kept alive the whole time, and each answer starts its next request's time.
        const double sent = core::realSeconds();
        ASSERT_EQ(player.tick()["result"], "ok");
        slowestTick = std::max(slowestTick, core::realSeconds() - sent);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    // The limit is four seconds. The lower bound rules out a cut by the two-second idle limit, and
    // also fails a trickler that was never cut, whose time is still 0.
    for (const Trickler& trickler : tricklers)
        EXPECT_THAT(trickler.cutAfter, testing::AllOf(testing::Gt(3.5), testing::Lt(6))) << trickler.sent;
    EXPECT_LT(slowestTick, 1);
    EXPECT_THROW(server->getAccount("t"), std::runtime_error);
}

TEST_F(Http, StopsCleanlyWithCommandsInFlight)
{
    // Repeated because the moment at which the stop meets the commands differs from round to
    // round.
    for (int round = 0; round < 15; ++round) {
        // Declared before the threads that count in it, so that it outlives them even when an
        // ASSERT leaves the round early.
        std::atomic<int> answers = 0;
        constexpr int CLIENTS = 8;
        std::vector<std::jthread> clients;
        clients.reserve(CLIENTS);
        for (int client = 0; client < CLIENTS; ++client)
            clients.emplace_back([&answers, client, port = server->port()] {
                const Value variables = Value::Map{{"var1", client}, {"var3", "h"}, {"seq", 0}};
                for (HttpConnection connection(port); connection.command("GetGameStartData", variables).status == 200;)
                    ++answers;
            });
        // Waits until commands are really flowing. The deadline turns a server that does not
        // answer into a failed check instead of a hang.
        for (const double deadline = core::realSeconds() + 10; answers < 20 && core::realSeconds() < deadline;)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The server must go first: a client loops for as long as it is answered with 200, so
        // joining the threads while the server runs would not return.
        server.reset();
        clients.clear();
        ASSERT_GE(answers, 20);
        restart();
    }
}

TEST_F(Http, JunkInAnyFieldIsAnsweredAndGainsNothing)
{
    // The entry with a zero byte is given its length, since a C string would end at that byte.
    const std::vector<std::string> JUNK = {"",
                                           "-1",
                                           "2147483647",
                                           "-2147483648",
                                           "1e999",
                                           "NaN",
                                           "|~^_-",
                                           "' OR 1=1 --",
                                           std::string("\0\xff\xc3", 3),
                                           "[{}]",
                                           std::string(2000, '[')};
    startWith({{"pc", 30}, {"eggs", Value::List{eggOf(1, {3}, 1)}}});
    HttpConnection connection(server->port());
    // Sends the player's valid variables with the changes laid over them, so that what is not
    // changed cannot be the cause of a refusal. At least one change is needed, as the first one is
    // examined below.
    const auto attempt = [&](std::string_view command, const Value::Map& changes) {
        Value variables = Value::Map{{"var1", player.device}, {"var3", player.hash}, {"seq", player.seq}};
        for (const auto& [name, value] : changes)
            variables.set(name, value);
        const auto reply = connection.command(command, variables);
        EXPECT_THAT(reply.status, testing::AnyOf(200, 400)) << command << core::toJson(changes).substr(0, 300);
        // The player's sequence number moves on only when the answer shows that the server took
        // this very request for this player: it repeats the number, its result begins with "ok"
        // without being ok_expiredHash, and the device was not changed.
        const Value answer = core::decodeForm(reply.body);
        if (answer["seq"] == std::to_string(player.seq) && answer["result"].toText().starts_with("ok") &&
            !changes[0].first.starts_with("var1"))
            player.seq += answer["result"] != "ok_expiredHash";
        return answer["result"];
    };
    // Each session follows the last, so that only its junk can have it refused.
    int nextStart = 0;
    const auto tickWith = [&](const char* field, const Value& value) {
        // Sessions last 1000 ms and begin where the one before ended: 1000 to 2000, then 2000 to
        // 3000.
        nextStart += 1000;
        Value session = Value::Map{{"clientStart", player.serverStart},
                                   {"start", nextStart},
                                   {"end", nextStart + 1000},
                                   {"fish", koiText(1)},
                                   {"food", Value::List{}},
                                   {"actions", Value::List{}}};
        session.set(field, value);
        return attempt("CommunicationsTick",
                       {{"var4", core::toJson(Value::List{Value::Map{{"class PondSessionClass", session}}})}});
    };

    for (const std::string& junk : JUNK) {
        for (const char* command :
             {"CommunicationsTick", "ProcessInAppPurchase", "SendGiftRequest", "UpdateServerFriendsData",
              "ResetAccount", "SendSupportMessage", "GetSupportHistory", "ReportError"}) {
            for (const char* name : {"var1", "var3", "seq"})
                attempt(command, {{name, junk}});
            attempt(command, {{"var4", junk}, {"var5", junk}, {"var6", junk}});
        }
        // "add" is a valid value, so that the junk beside it gets read.
        attempt("UpdateServerFriendsData", {{"var5", junk}, {"var6", "add"}});
        for (const char* store : {"TestInAppPurchase", "GooglePlayInAppPurchase"})
            attempt("ProcessInAppPurchase",
                    {{"var4", store}, {"var5", core::toJson(Value::Map{{"transactionId", junk}, {"receipt", junk}})}});

        const Value number = core::toNumber(junk);
        for (const char* field : {"clientStart", "start", "end"})
            tickWith(field, number);
        tickWith("fish", junk);
        // Keeps the separators of a koi's text and puts the junk between them, to get past a check
        // of the shape.
        tickWith("fish", core::replaceAll("1~?~?~?~?^?^?~?^?^?~?~?^?^?~?~?~?~?~?-?^?-?~?", "?", junk));
        tickWith("food", Value::List{junk, Value::Map{{"Type", 1}, {"Count", number}}});
        tickWith("food", Value::List{Value::Map{{"Type", number}, {"Count", 1}}});
        for (const char* action : {"?", "MATE|?", "SPURN|?", "HATCH|?", "NUKE_EGG|?", "NUKE_FISH|?", "CHANGE_NAME|1|?",
                                   "BUY|?", "BUY|HCH|1|?", "BUY|CLR|?|?|?", "BUY|CRK|?", "CRAFT|?", "CRAFT|0^?",
                                   "OPEN_TREASURE|?^?^?", "SET_USER_FLAGS|?", "SET_FACEBOOK_ID|?", "CLAIM_INBOX_ITEM|?",
                                   "NUKE_INBOX_ITEM|?", "CLAIM_INCENTIVISED_REWARD|?"})
            tickWith("actions", Value::List{core::replaceAll(action, "?", junk)});
        // An ordinary tick closes each round of junk. It can be ok only if the player's sequence
        // number still matches the server's.
        ASSERT_EQ(tickWith("food", Value::List{}), "ok") << "the junk never got past the sequence check";
    }

    // Fetches the account afresh, so that the values below are the server's and not the client's.
    player.start();
    EXPECT_EQ(std::tuple(player.game.PremiumCurrency(), player.koi().Xp(), player.game.Inbox().length()),
              std::tuple(30, 450, 0));
    EXPECT_TRUE(player.errors.empty() && player.game.Eggs().GetEgg(1));
}

} // namespace
} // namespace server
