#pragma once

#include "server/account/Ledger.h"
#include "tovan/model/PondSessionClass.h"

/// The times of the play sessions that an account's client reports. Each session is taken once and in order, and none
/// ends far ahead of the server's clock, so that play claims no more time than has passed and a lead.
///
/// The client reckons a session's times from the start data's time, or, when it resumes offline, from its own clock
/// less the difference that it last saw, so a device's clock that runs ahead moves them ahead. A session may therefore
/// end up to `LEAD_MS` after the server's clock. Fresh start data bring the client back to the server's clock, behind
/// what it may have claimed ahead; their sessions need only follow one another, and the lead that those earlier
/// sessions used up is taken off theirs.
namespace server::sessionClock {

inline constexpr std::int64_t LEAD_MS = 2 * 24 * 3600 * 1000LL;
/// The lead that the sessions of fresh start data keep in any case: their time may be a few seconds ahead of the
/// server's clock, as no two start data of an account share one.
inline constexpr std::int64_t LEAST_LEAD_MS = 15 * 1000;

/// Start data have given the client `link.lastStartTime`, from which its sessions now count.
void restart(Link& link);
/// Throws `ImpossiblePlay` for a session that ends before it starts, is the last one taken again, starts before the
/// last one taken ended, or ends beyond the lead; else takes it.
void take(Link& link, const tovan::PondSessionClass& session, int now);

} // namespace server::sessionClock
