#include "platform/host/HttpClient.h"

#include "support/Frames.h"

#include <gmock/gmock.h>
#include <microhttpd.h>
#include <netinet/in.h>

namespace {

using host::HttpOutcome;
using host::HttpResponse;

/// Answers "/STATUS" with that status and the request's method and body, and "/silent" never.
class EchoServer {
public:
    EchoServer()
    {
        const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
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
    static MHD_Result answer(void* self, MHD_Connection* connection, const char* path, const char* method, const char*,
                             const char* upload, std::size_t* uploadSize, void** begun)
    {
        std::string& body = static_cast<EchoServer*>(self)->_body;
        if (!std::exchange(*begun, self) || path == std::string("/silent"))
            return MHD_YES;
        if (*uploadSize > 0) {
            body.append(upload, std::exchange(*uploadSize, 0));
            return MHD_YES;
        }
        std::string echo = method + std::exchange(body, "");
        MHD_Response* response = MHD_create_response_from_buffer(echo.size(), echo.data(), MHD_RESPMEM_MUST_COPY);
        const MHD_Result result = MHD_queue_response(connection, std::atoi(path + 1), response);
        MHD_destroy_response(response);
        return result;
    }

    MHD_Daemon* _daemon;
    std::string _body;
};

struct HttpClientTest : testing::Test, support::Frames {
    auto send(const host::HttpRequest& request)
    {
        return http.send(request, {owner, [this](const HttpResponse& response) { answers.push_back(response); }});
    }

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
    for (int i = 0; i < 100; ++i)
        frame(STEP_SECONDS, 0.05);
    EXPECT_THAT(core::realSeconds() - before, testing::AllOf(testing::Ge(0.05), testing::Lt(2.5)));

    http.setOnline(false);
    send({server.url("/200")});
    EXPECT_TRUE(answers.empty());
    frame();
    EXPECT_THAT(answers,
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::Property(&HttpResponse::ok, false))));
}

TEST_F(HttpClientTest, LatencyHoldsBackEvenAnInterceptedAnswer)
{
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

} // namespace
