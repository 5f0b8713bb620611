/*
 * Answers a browser build's Graph calls with the members of the shared LocalSocialNetwork. start
 * must run first, since it also starts that network and so loads its friends. The calls pass a
 * function to answerLater, which notes the request and runs the function after a delay, if the
 * device is online by then. friendsFrom cuts the friends into pages and records in _nextPages
 * where the next one begins, which hasNextPage and requestNextPage look up by the first id of the
 * reply.
 */
#include "platform/services/local/LocalWebGraph.h"

#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/host/Device.h"
#include "platform/services/local/LocalContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace services {

namespace {

using Map = core::Value::Map;

/// The most friends that one reply holds, however many the request asks for.
constexpr std::size_t MOST_FRIENDS_A_REPLY = 3000;
/// A page's login covers what the app asked for when the player first came.
constexpr const char* PAGE_PERMISSIONS[] = {"public_profile", "user_friends"};

bool isOnline()
{
    return host::Device::current().http().isOnline();
}

void note(std::string_view outbox, Map record)
{
    host::Device::current().outbox().write(outbox, std::move(record));
}

} // namespace

void LocalWebGraph::start(const std::string& appId, GraphCallback authenticated)
{
    _network->start(appId);
    const std::string trouble = host::Device::current().settings().text("socialLogin");
    // Nothing is noted or scheduled, so authenticated is not called at all.
    if (trouble == "hangs")
        return;
    const auto answer = [this, trouble]() -> core::Value {
        if (trouble == "fails" || !isOnline())
            return nullptr;
        // The token is 64 random bits as sixteen hexadecimal digits, new at each start.
        return Map{{"userID", _network->profile()["id"]},
                   {"accessToken", fmt::format("{:016x}", core::random().bits())}};
    };
    answerLater({{"request", "start"}}, answer, std::move(authenticated));
}

void LocalWebGraph::request(const GraphRequest& request, GraphCallback done)
{
    const auto answer = [this, request]() -> core::Value {
        if (request.method == "DELETE")
            return true;
        // Any other change gets a random id as if something had been created, but nothing is
        // stored.
        if (request.method != "GET")
            return Map{{"id", fmt::format("{}", core::random().integer(1, 999'999'999))}};
        if (request.path == "/me" || request.path == "me") {
            core::Value record = _network->profile();
            // Replaces the permissions that profile filled in from the kept login, which the page
            // does not use.
            core::Value granted = core::Value::List();
            for (const char* permission : PAGE_PERMISSIONS)
                granted.push(Map{{"permission", permission}, {"status", "granted"}});
            record.set("permissions", Map{{"data", granted}});
            // The page's store prices in the player's currency, which here is always the dollar.
            record.set("currency",
                       Map{{"user_currency", "USD"}, {"usd_exchange_inverse", 1}, {"currency_offset", 100}});
            return record;
        }
        if (request.path.ends_with("/friends"))
            return friendsFrom(0, request.parameters["limit"].toNumber(MOST_FRIENDS_A_REPLY));
        return Map{{"data", core::Value::List()}};
    };
    answerLater({{"request", request.method}, {"path", request.path}}, answer, std::move(done));
}

bool LocalWebGraph::hasNextPage(const core::Value& reply) const
{
    // An empty reply has no first id to look up, so it counts as the last page.
    return reply.isList() && reply.size() > 0 && _nextPages.contains(reply[0]["id"].toText());
}

void LocalWebGraph::requestNextPage(const core::Value& reply, GraphCallback done)
{
    if (!hasNextPage(reply))
        throw std::runtime_error("the reply has no further page");
    // Copies the entry, since the answer runs later and friendsFrom may change the map before
    // then.
    const auto [offset, limit] = _nextPages.at(reply[0]["id"].toText());
    const auto answer = [this, offset, limit] { return friendsFrom(offset, limit); };
    answerLater({{"request", "nextPage"}, {"offset", offset}}, answer, std::move(done));
}

void LocalWebGraph::answerLater(core::Value::Map request, std::function<core::Value()> answer, GraphCallback done)
{
    note("social", std::move(request));
    // The answer is worked out only when the delay ends, so a new entry in _nextPages appears
    // together with its reply, and an offline request leaves none.
    const auto reply = [answer = std::move(answer), done = std::move(done)] {
        if (isOnline())
            done(answer(), {});
        else
            done({}, Map{{"message", "There is no network."}});
    };
    core::Scheduler::current().callLater({*this, reply}, ANSWER_DELAY_MS);
}

core::Value LocalWebGraph::friendsFrom(std::size_t offset, double limit)
{
    const core::Value::List& members = _network->_friends;
    // A limit below 1 still gives one friend, so that paging moves forward, and 5000 is cut to
    // 3000.
    const std::size_t most = limit >= 1 ? std::min(static_cast<std::size_t>(limit), MOST_FRIENDS_A_REPLY) : 1;
    core::Value friends = core::Value::List();
    for (; offset < members.size() && friends.size() < most; ++offset)
        friends.push(_network->person(members[offset]));
    // With 7000 friends and a limit of 5000, the first reply holds 3000 and stores offset 3000,
    // the second stores 6000, and the third holds the last 1000 and stores nothing. The limit is
    // kept uncut, as each call cuts it again.
    if (friends.size() > 0 && offset < members.size())
        _nextPages[friends[0]["id"].toText()] = {offset, limit};
    return friends;
}

} // namespace services
