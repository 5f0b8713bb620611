#include "server/rules/SessionClock.h"

#include "server/Errors.h"

#include <algorithm>

namespace server::sessionClock {

namespace {

std::int64_t milliseconds(int serverSeconds)
{
    return serverSeconds * 1000LL;
}

} // namespace

void restart(Link& link)
{
    const std::int64_t startTime = milliseconds(link.lastStartTime);
    const std::int64_t claimedAhead = std::max<std::int64_t>(link.latestSessionEnd - startTime, 0);
    link.sessionsTakenUntil = startTime;
    link.lastSessionStart = -1;
    link.latestSessionEnd = std::max(link.latestSessionEnd, startTime);
    link.sessionLeadMs = std::max(LEAD_MS - claimedAhead, LEAST_LEAD_MS);
}

void take(Link& link, const tovan::PondSessionClass& session, int now)
{
    const std::int64_t clientStart = milliseconds(session.SVR_clientStart());
    const std::int64_t start = clientStart + session.SVR_start();
    const std::int64_t end = clientStart + session.SVR_end();
    requirePossible(start <= end, "a session that ends before it starts");
    requirePossible(start >= link.sessionsTakenUntil, "a session that starts before the last one taken ended");
    // A session is known by its start: one that takes no time, right after one that took none at the same moment, is
    // that session again, unless it holds nothing, as when the game closes several sessions in one moment.
    const bool holdsPlay = !session.SVR_food().empty() || !session.SVR_actions().empty();
    requirePossible(!holdsPlay || start != link.lastSessionStart || end != link.sessionsTakenUntil,
                    "a session taken already");
    // The clock as the client has seen it: start data never go back, even when the server's clock has, as that of a
    // server in the game follows the device's.
    const std::int64_t clock = milliseconds(std::max(now, link.lastStartTime));
    requirePossible(end <= clock + link.sessionLeadMs, "a session that ends ahead of the server's clock");
    link.lastSessionStart = start;
    link.sessionsTakenUntil = end;
    link.latestSessionEnd = std::max(link.latestSessionEnd, end);
}

} // namespace server::sessionClock
