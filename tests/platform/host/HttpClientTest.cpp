/*
 * Runs the HTTP client against real servers on the loopback address: one on libmicrohttpd that
 * echoes or stays silent, and one on bare sockets that drops connections at chosen moments. Each
 * server works on a thread of its own, while the client is driven from the test's thread. A
 * request goes out, a frame then waits for transfers, steps the clock and polls, and the callback
 * puts the response in the fixture's list, where the test reads it.
 */
#include "platform/host/HttpClient.h"

#include "support/Frames.h"

#include <gmock/gmock.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace {

using host::HttpOutcome;
using host::HttpResponse;

/// Answers "/STATUS" with that status and the request's method and body, and "/silent" never.
class EchoServer {
public:
    EchoServer()
    {
        const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // The address leaves the port at zero, so the system picks a free one, which url() then
        // asks the daemon for.
        _daemon = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr, nullptr, answer, this,
                                   MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_END);
    }
    ~EchoServer() { MHD_stop_daemon(_daemon); }

    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port) +
               path;
    }

private:
    // libmicrohttpd calls this several times for one request: first with the head alone, then with
    // each piece of the body, and last with an upload size of zero, when the response is queued.
    static MHD_Result answer(void* self, MHD_Connection* connection, const char* path, const char* method, const char*,
                             const char* upload, std::size_t* uploadSize, void** begun)
    {
        std::string& body = static_cast<EchoServer*>(self)->_body;
        // *begun is null on the first call for a request and is set here, so that call only lets
        // the body come. For "/silent" no response is ever queued, and the client is left to its
        // timeout.
        if (!std::exchange(*begun, self) || path == std::string("/silent"))
            return MHD_YES;
        if (*uploadSize > 0) {
            // Setting the size to zero tells the library that the piece was taken; the old value
            // is the count to append.
            body.append(upload, std::exchange(*uploadSize, 0));
            return MHD_YES;
        }
        std::string echo = method + std::exchange(body, "");
        // The copy is needed because echo ends with this call, while the response may still be
        // waiting to be sent.
        MHD_Response* response = MHD_create_response_from_buffer(echo.size(), echo.data(), MHD_RESPMEM_MUST_COPY);
        const MHD_Result result = MHD_queue_response(connection, std::atoi(path + 1), response);
        MHD_destroy_response(response);
        return result;
    }

    MHD_Daemon* _daemon;
    std::string _body;
};

/// Keeps its connections alive and answers each request with "ok", but for two paths: "/closing", which it reads and
/// then closes the connection on without a word when the request came on a connection that it had kept alive, as a
/// server does whose patience with an idle connection has just run out; and "/dropped", on which it does that always.
/// It notes every body that reaches it.
class ClosingServer {
public:
    ClosingServer()
    {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 4) != 0 ||
            getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("The test server cannot listen");
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { serve(); });
    }
    ~ClosingServer()
    {
        // The loop sees the flag within about 50 ms. The listener is closed only after the join,
        // because the loop polls it until then.
        _stop = true;
        _thread.join();
        close(_listener);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    std::vector<std::string> bodies() const
    {
        const std::lock_guard lock(_mutex);
        return _bodies;
    }
    int connections() const { return _connections; }

private:
    struct Connection {
        int socket;
        std::string data;
        bool kept = false;
    };

    void serve()
    {
        std::vector<Connection> open;
        while (!_stop) {
            // Entry 0 is the listener and entry i stands for open[i - 1]; the loop below relies on
            // that, and a connection accepted meanwhile goes to the end.
            std::vector<pollfd> ready{{.fd = _listener, .events = POLLIN}};
            for (const Connection& connection : open)
                ready.push_back({.fd = connection.socket, .events = POLLIN});
            if (poll(ready.data(), ready.size(), 50) <= 0)
                continue;
            if (ready[0].revents != 0) {
                open.push_back({accept(_listener, nullptr, nullptr)});
                ++_connections;
            }
            // A closed connection is only marked with -1 here, since erasing it at once would
            // shift the ones after it out of step with ready.
            for (std::size_t index = 1; index < ready.size(); ++index)
                if (ready[index].revents != 0 && !take(open[index - 1]))
                    close(std::exchange(open[index - 1].socket, -1));
            std::erase_if(open, [](const Connection& connection) { return connection.socket < 0; });
        }
        for (const Connection& connection : open)
            close(connection.socket);
    }

    /// False when the connection is to be closed.
    bool take(Connection& connection)
    {
        char bytes[4096];
        const ssize_t count = recv(connection.socket, bytes, sizeof bytes, 0);
        if (count <= 0)
            return false;
        std::string& data = connection.data;
        data.append(bytes, count);
        const std::size_t headEnd = data.find("\r\n\r\n");
        if (headEnd == std::string::npos)
            return true;
        const std::size_t field = data.find("Content-Length: ");
        // Without the header, field is npos, which is not below headEnd, so the length is 0. The
        // 16 is the length of "Content-Length: ".
        const std::size_t length = field < headEnd ? std::stoul(data.substr(field + 16)) : 0;
        if (data.size() < headEnd + 4 + length)
            return true;

        // In "POST /closing HTTP/1.1" the first space is at 4, so the path starts at 5 and runs to
        // the next space at 13.
        const std::size_t pathStart = data.find(' ') + 1;
        const std::string path = data.substr(pathStart, data.find(' ', pathStart) - pathStart);
        {
            // Noted before the choice to drop the connection, so that a request left without an
            // answer still counts as having arrived.
            const std::lock_guard lock(_mutex);
            _bodies.push_back(data.substr(headEnd + 4, length));
        }
        data.erase(0, headEnd + 4 + length);
        if (path == "/dropped" || (path == "/closing" && connection.kept))
            return false;
        connection.kept = true;
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        // MSG_NOSIGNAL turns a write to a connection that the client has closed into an error,
        // where SIGPIPE would end the test program.
        return send(connection.socket, answer.data(), answer.size(), MSG_NOSIGNAL) == std::ssize(answer);
    }

    int _listener;
    int _port;
    std::atomic<bool> _stop = false;
    std::atomic<int> _connections = 0;
    mutable std::mutex _mutex;
    std::vector<std::string> _bodies;
    std::thread _thread;
};

struct HttpClientTest : testing::Test, support::Frames {
    auto send(const host::HttpRequest& request)
    {
        return http.send(request, {owner, [this](const HttpResponse& response) { answers.push_back(response); }});
    }

    // Patience bounds the real time spent waiting, while seconds is what the test's clock moves
    // by. The poll comes last, so it works at the new time.
    void frame(double seconds = STEP_SECONDS, double patience = 10)
    {
        http.waitForTransfers(patience);
        step(seconds);
        http.poll();
    }

    EchoServer server;
    host::HttpClient http;
    core::Object owner;
    std::vector<HttpResponse> answers;
};

TEST_F(HttpClientTest, PostsAnyBytesAndAnswersInALaterFrame)
{
    const std::string body = std::string(100'000, 'x') + '\0' + "end";
    send({.url = server.url("/200"), .method = host::HttpMethod::Post, .body = body});
    // Waits and polls without stepping the clock: even a finished transfer must give no answer
    // yet.
    http.waitForTransfers(10);
    http.poll();
    EXPECT_TRUE(answers.empty());

    frame();
    frame();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers[0].ok());
    EXPECT_EQ(answers[0].body, "POST" + body);
}

TEST_F(HttpClientTest, EachFailureHasItsOutcome)
{
    // A status of 0 means that no response head came. The body limit of 2 is passed because the
    // echo holds at least a method's name, and the shortest of those have three letters; the
    // status 200 is still reported.
    const std::tuple<host::HttpRequest, HttpOutcome, int> cases[] = {
        {{server.url("/404")}, HttpOutcome::IoError, 404},
        {{.url = server.url("/200"), .maxBodyBytes = 2}, HttpOutcome::IoError, 200},
        {{.url = server.url("/silent"), .timeoutSeconds = 0.05}, HttpOutcome::IoError, 0},
        {{"http://127.0.0.1:1/"}, HttpOutcome::IoError, 0},
        {{""}, HttpOutcome::IoError, 0},
        {{"file:///etc/passwd"}, HttpOutcome::SecurityError, 0},
    };
    for (const auto& [request, outcome, status] : cases) {
        answers.clear();
        send(request);
        frame();
        ASSERT_EQ(answers.size(), 1) << request.url;
        EXPECT_EQ(answers[0].outcome, outcome) << request.url;
        EXPECT_EQ(answers[0].status, status) << request.url;
        EXPECT_NE(answers[0].error, "") << request.url;
    }
}

TEST_F(HttpClientTest, ARequestEndsWithItsOwnerOrWhenAnEarlierAnswerCancelsIt)
{
    auto screen = std::make_unique<core::Object>();
    http.send({server.url("/silent")}, {*screen, [] { FAIL(); }});
    screen.reset();

    // The first callback captures this by reference and runs only in frame(), after the id has
    // been assigned. Both answers may have come by then, yet the second must not be delivered.
    host::HttpClient::RequestId later = 0;
    http.send({server.url("/200")}, {owner, [&] { http.cancel(later); }});
    later = send({server.url("/200")});
    frame();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(http.pendingCount(), 0);
}

TEST_F(HttpClientTest, ASilentServerHoldsTheClockUpOnlyOnceAndGoingOfflineFailsIt)
{
    send({server.url("/silent")});
    const double before = core::realSeconds();
    // Were each frame to wait its 0.05 s, the hundred would take 5 s; the limit of 2.5 leaves room
    // for one wait and the frames' own work.
    for (int i = 0; i < 100; ++i)
        frame(STEP_SECONDS, 0.05);
    EXPECT_THAT(core::realSeconds() - before, testing::AllOf(testing::Ge(0.05), testing::Lt(2.5)));

    http.setOnline(false);
    // Both the request still open and this new one fail, and neither reports before the next
    // frame.
    send({server.url("/200")});
    EXPECT_TRUE(answers.empty());
    frame();
    EXPECT_THAT(answers,
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::Property(&HttpResponse::ok, false))));
}

TEST_F(HttpClientTest, LatencyHoldsBackEvenAnInterceptedAnswer)
{
    // Names under ".invalid" never resolve, so the answer can only come from the interceptor.
    http.setInterceptor(
        [](const host::HttpRequest& request) { return HttpResponse{.status = 200, .body = request.url}; });
    http.setLatency(3);
    send({"http://news.invalid/"});
    frame(2.9);
    EXPECT_TRUE(answers.empty());
    frame(0.2);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].body, "http://news.invalid/");
}

TEST_F(HttpClientTest, ARequestSentAtMostOnceIsNotRepeatedWhenAKeptConnectionTurnsOutClosed)
{
    ClosingServer closing;
    const auto post = [&](const std::string& path, std::string body, bool once) {
        answers.clear();
        send({.url = closing.url(path),
              .method = host::HttpMethod::Post,
              .body = std::move(body),
              .sendAtMostOnce = once});
        frame();
        EXPECT_EQ(answers.size(), 1) << path;
        // An ASSERT cannot leave a lambda that returns a value, so a missing answer becomes a
        // failed response here rather than a read from an empty list.
        return answers.empty() ? HttpResponse{.outcome = HttpOutcome::IoError, .error = "no answer"} : answers[0];
    };
    EXPECT_TRUE(post("/", "first", false).ok());
    EXPECT_TRUE(post("/", "second", false).ok());
    EXPECT_EQ(closing.connections(), 1) << "the connection is kept alive";

    // It does not go on the kept connection, which the server closes under it.
    EXPECT_TRUE(post("/closing", "once", true).ok());
    const HttpResponse lost = post("/dropped", "lost", true);
    EXPECT_EQ(lost.outcome, HttpOutcome::IoError) << lost.error;
    EXPECT_EQ(lost.status, 0);
    EXPECT_TRUE(post("/", "third", false).ok());
    EXPECT_THAT(closing.bodies(), testing::ElementsAre("first", "second", "once", "lost", "third"));
}

// The library's own limit, which the game does not set: the server client's account of repeated commands rests on it.
TEST_F(HttpClientTest, ARequestIsSentAgainOnDyingKeptConnectionsFiveTimesAtTheMost)
{
    struct Case {
        int idle;
        long arrivals;
        int newConnections;
    };
    // With two idle connections it goes on both and then on a new one; with eight, on six of them and then fails.
    for (const auto& [idle, arrivals, newConnections] : {Case{2, 3, 1}, Case{8, 6, 0}}) {
        ClosingServer closing;
        answers.clear();
        for (int each = 0; each < idle; ++each)
            send({.url = closing.url("/"), .method = host::HttpMethod::Post, .body = "open"});
        for (int each = 0; each < 20 && std::ssize(answers) < idle; ++each)
            frame();
        ASSERT_EQ(closing.connections(), idle) << "the requests went side by side";

        answers.clear();
        // The first attempt and five repeats make the six arrivals of the second case. In the
        // first case the third attempt is on a fresh connection, and its failure is final.
        send({.url = closing.url("/dropped"), .method = host::HttpMethod::Post, .body = "again"});
        for (int each = 0; each < 20 && answers.empty(); ++each)
            frame();
        ASSERT_EQ(answers.size(), 1) << idle;
        EXPECT_EQ(answers[0].outcome, HttpOutcome::IoError) << idle;
        EXPECT_EQ(std::ranges::count(closing.bodies(), "again"), arrivals) << idle;
        EXPECT_EQ(closing.connections() - idle, newConnections) << idle;
    }
}

} // namespace
