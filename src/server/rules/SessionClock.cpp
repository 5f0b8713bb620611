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
    requirePossible(end <= milliseconds(now) + link.sessionLeadMs, "a session that ends ahead of the server's clock");
    link.sessionsTakenUntil = end;
    link.latestSessionEnd = std::max(link.latestSessionEnd, end);
}

} // namespace server::sessionClock
