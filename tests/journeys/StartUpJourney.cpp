/*
 * Follows the game's start from the empty loading screen to the notice that greets a new player,
 * with a server that is slow, absent, faulty, too new for the app or unwilling. Most tests play
 * the script from a bare Journey instead of calling start(), because the steps on the way are what
 * they check. Interceptors swap single answers of the server, and the recorded requests show what
 * was asked, in which order and how often.
 */
#include "platform/core/Form.h"
#include "platform/core/Text.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace {

using host::HttpOutcome;
using host::HttpRequest;
using host::HttpResponse;
using support::Journey;
using namespace testing;

// The notice marks the end of a first start, so the scripts wait for it.
constexpr const char* NOTICE = "In-App Purchases";

/// Answers the requests whose URL contains the text.
host::HttpClient::Interceptor answering(const std::string& piece, const HttpResponse& response)
{
    // The text and the response are captured by copy, since callers pass temporaries and the
    // interceptor outlives this call. An empty optional leaves the request to its usual answer.
    return [=](const HttpRequest& request) {
        return core::contains(request.url, piece) ? std::optional(response) : std::nullopt;
    };
}

long countRequests(const Journey& journey, std::string_view piece)
{
    return std::ranges::count_if(journey.requests(), [&](auto& request) { return core::contains(request.url, piece); });
}

// The assets load in the frame in which the theme does, and the loading screen goes straight on to the connection.
TEST(StartUp, ShowsTheLoadingScreenThenTheNotice)
{
    // The width is part of each picture's name, so the second pass does not overwrite the first.
    for (const int width : {428, 570}) {
        Journey journey({.width = width});
        journey.shot(fmt::format("start-{}", width));
        EXPECT_EQ(journey.look()["texts"].size(), 0u);

        // The latency holds the connection check on the screen long enough to be seen and
        // photographed.
        journey.play("latency 3\n until 2 Checking the connection...\n wait 0.2");
        journey.shot(fmt::format("loading-{}", width));
        EXPECT_FALSE(journey.shows(NOTICE));

        // Up to 10 seconds are allowed, as the latency of 3 still slows the requests of the start.
        journey.play(fmt::format("until 10 {}\n wait 0.5", NOTICE));
        journey.shot(fmt::format("notice-{}", width));
        EXPECT_EQ(journey.screen(), "");
        journey.play("press Ok\n wait 1");
        EXPECT_FALSE(journey.shows("Checking the connection..."));
        EXPECT_EQ(journey.look()["pearls"].toInt(), 5);
    }
}

TEST(StartUp, MakesJustTheRequestsOfAFirstStart)
{
    // No account is given, which makes this a first start. The version must come back as v in the
    // first request and as clientVersion in the last.
    Journey journey({.settings = core::Value::Map{{"appVersion", "1.2.3"}}});
    journey.start();

    std::vector<std::string> traffic;
    // The address is cut off before /Tovan/. A request without that part makes substr throw, so a
    // call to elsewhere fails the test too.
    for (const HttpRequest& request : journey.requests())
        traffic.push_back((request.method == host::HttpMethod::Post ? "POST " : "GET ") +
                          request.url.substr(request.url.find("/Tovan/")));
    // The number after the question mark changes from run to run and may be negative.
    const auto dataFile = [](const std::string& name) {
        return MatchesRegex("GET /Tovan/" + name + "\\.json\\?-?[0-9]+");
    };
    // ElementsAre fixes the order and allows no further request. As an ASSERT it ends the test on
    // a mismatch, so front() and back() below are surely the first and the last of these six.
    ASSERT_THAT(traffic,
                ElementsAre("POST /Tovan/UpTest.php?v=1.2.3&p=Android", dataFile("PondData"), dataFile("GemsData"),
                            dataFile("ItemData"), dataFile("GameServicesData"), "POST /Tovan/GetGameStartData.php"));
    EXPECT_EQ(journey.requests().front().body, "");
    // The body is decoded before it is split, so an ampersand inside a value would give an extra
    // part and fail. The order of the parts is left open.
    EXPECT_THAT(core::split(core::percentDecode(journey.requests().back().body), "&"),
                UnorderedElementsAre("var1=" + journey.deviceId(), "var2=Android", MatchesRegex("var3=[0-9a-f]{32}"),
                                     "var4=Generic|Desktop|9.0^en", "clientVersion=1.2.3", "checkSeq=0", "seq=0"));

    std::vector<std::string> views;
    for (const core::Value& hit : journey.outbox("analytics"))
        if (hit["type"].toText() == "view")
            views.push_back(hit["name"].toText());
    // Other views may be reported as well; these two must be among them.
    EXPECT_THAT(views, IsSupersetOf({"START", "FTUE_iap_alert"}));
}

TEST(StartUp, WithoutAServerOffersRetryUntilThereIsOne)
{
    Journey journey;
    journey.play(R"(network off
                    until 5 Cannot connect to game server
                    wait 3)");
    journey.shot("retry");
    // The first Retry meets a network that is still off and must bring the message back; the
    // second finds it on.
    journey.play(R"(press Retry
                    until 5 Cannot connect to game server
                    wait 1
                    network on
                    press Retry
                    until 5 In-App Purchases
                    wait 1)");
    const core::Value look = journey.look();
    // One popup means that the notice stands alone, with neither of the two error messages left
    // beneath it.
    EXPECT_EQ(look["popups"].size(), 1u);
    EXPECT_EQ(look["connection"].toInt(), 1);
    EXPECT_EQ(countRequests(journey, ".json"), 0) << "the shipped copies serve";
}

TEST(StartUp, AsksAgainForADataFileThatFailedOrDidNotParse)
{
    // One answer never arrives, the other arrives but is not JSON. Both must lead to the same
    // message.
    for (const auto& response : {HttpResponse{.outcome = HttpOutcome::IoError}, HttpResponse{.body = "<html>"}}) {
        Journey journey;
        journey.intercept(answering("GemsData.json", response));
        journey.expectError("GemsData.json");
        journey.play("until 5 We've encountered an error\n wait 3");

        // The interceptor goes before Ok is pressed, so that the repeated request gets the real
        // file.
        journey.intercept({});
        journey.play("press Ok\n until 5 In-App Purchases\n wait 1");
        EXPECT_EQ(journey.look()["popups"].size(), 1u);
        // Only the failed file is asked for again; PondData.json keeps its single request from the
        // first round.
        EXPECT_EQ(countRequests(journey, "PondData.json"), 1);
    }
}

TEST(StartUp, NeverLetsAnOutdatedAppPastTheUpdateAlert)
{
    Journey journey({.account = Journey::ADULT_KOI});
    // Any version of the app below 99 is outdated by this answer.
    journey.intercept(answering("UpTest", {.body = "ok&minversion=99"}));
    journey.play("until 5 New version available\n wait 3\n press Ok\n wait 1");
    EXPECT_TRUE(journey.shows("New version available"));
    EXPECT_TRUE(journey.shows("Checking the connection..."));
    // One press of Ok opens one link, and the alert stays all the same.
    EXPECT_EQ(journey.outbox("links").size(), 1u);
}

TEST(StartUp, StopsAPlayerWhoIsNotAuthorised)
{
    Journey journey;
    journey.intercept(answering("GetGameStartData", {.body = "result=ok_unauthorized&seq=0"}));
    journey.play("until 5 You are not authorised to use this game server.\n wait 3");
    // With no control on the screen the player has no way past the message.
    EXPECT_EQ(journey.look()["controls"].size(), 0u);
}

TEST(StartUp, TheBackKeyOffersToQuitWhileLoading)
{
    Journey journey;
    // The latency of 8 keeps the game loading throughout. The first press of the back key opens
    // the question, the second closes it, and the third, below, opens it again for the Yes.
    journey.play(R"(latency 8
                    until 2 Checking the connection
                    key back
                    until 1 Do you want to exit VESSA?
                    key back
                    wait 0.5)");
    EXPECT_FALSE(journey.shows("Quit Game?"));
    journey.play("key back\n wait 0.5\n press Yes\n wait 0.1");
    EXPECT_TRUE(journey.look()["closed"].toBool());
}

} // namespace
