/*
 * Answers requests for start data, ticks and resets. A tick parses its sessions first, then
 * replays them in order against the account, all adding to one outcome, from which the deliveries
 * and visits in the answer are made. The handlers leave saving the account to their caller, which
 * does so only once they have returned.
 */
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "server/Errors.h"
#include "server/commands/Handlers.h"
#include "server/rules/Deliveries.h"
#include "server/rules/SessionClock.h"
#include "tovan/model/StartDataKey.h"
#include "tovan/model/protocol/SessionRecord.h"
#include "tovan/model/protocol/TickField.h"

#include <fmt/format.h>

namespace server {

using tovan::PondSessionClass;

namespace {

/// Far beyond what a player can do between two ticks; it bounds the time that one tick takes.
constexpr std::size_t MAX_ACTIONS_PER_TICK = 1000;

// The shape of the whole list is checked before the first session is built, so `FromJSON` meets
// only well-formed records; the ranges are checked record by record.
std::vector<PondSessionClass> readSessions(Account& account, const std::string& text)
{
    const auto list = core::tryParseJson(text);
    if (!list || !list->isList() || !std::ranges::all_of(list->items(), tovan::SessionRecord::IsWellFormed))
        throw BadRequest(fmt::format("{} is not a list of play sessions", tovan::CommandForm::Argument(0)));
    std::vector<PondSessionClass> sessions;
    for (const core::Value& wireObject : list->items()) {
        requirePossible(tovan::SessionRecord::HasNumbersInRange(wireObject), "a number out of its range");
        sessions.emplace_back(account).FromJSON(wireObject);
    }
    return sessions;
}

core::Value startDataAnswer(const Account& account, bool isNew)
{
    core::Value answer = tovan::CommandAnswer::StartData{isNew, account.link.lastStartTime}.Value();
    for (const core::Value startData = account.game.ToStartData(); const auto& [key, value] : startData.entries())
        answer.set(key, value);
    answer.set(tovan::StartDataKey::VENDOR_ID_MISMATCH_REPORTED,
               tovan::StartDataKey::Flag(account.game.VendorIdMismatchReported()));
    return answer;
}

} // namespace

// Whether the game is new has to be read before `startNewGame`. After a last start time of 1000, a
// clock at 1000 or set back to 900 gives 1001, and one at 1200 gives 1200.
core::Value getGameStartData(Account& account, const Command&)
{
    const bool isNew = !account.game.IsLoaded();
    if (isNew)
        account.startNewGame();

    // The client orders its sessions by this time, so no two start data may share it.
    account.link.lastStartTime = std::max(account.world.now, account.link.lastStartTime + 1);
    sessionClock::restart(account.link);
    account.link.lateTickTime = 0;
    account.ledger.unannouncedEggs.clear();
    account.ledger.inboxChanged = false;
    return startDataAnswer(account, isNew);
}

core::Value copyOfGameStartData(const Account& account, const Command&)
{
    return startDataAnswer(account, false);
}

core::Value communicationsTick(Account& account, const Command& command)
{
    const int now = account.world.now;
    PlayOutcome outcome;
    std::vector<std::string> sessionIds;
    std::size_t actions = 0;
    // An empty list leaves this at `now`, so such a tick is late only if it is marked offline.
    int lastEnd = now;
    for (const PondSessionClass& session :
         readSessions(account, tovan::CommandForm::Tick::Read(command.variables).sessions)) {
        // The count runs over the whole tick and is checked before each replay: sessions of 600
        // and 500 actions fail at the second, with 1100.
        actions += session.SVR_actions().size();
        requirePossible(actions <= MAX_ACTIONS_PER_TICK, "a flood of actions");
        sessionClock::take(account.link, session, now);
        SessionReplay replay(account, session, outcome);
        replay.run();
        lastEnd = replay.endTime();
        sessionIds.push_back(session.SessionId());
    }

    core::Value answer = result();
    tovan::TickField::Set(answer, tovan::TickField::Sessions{sessionIds});
    tovan::TickField::Set(answer, tovan::TickField::Flags{account.game.PreferenceFlags()});
    addDeliveries(account, outcome, answer);

    // With `now` at 1000, a last session that ended at 985 is in time and one that ended at 984 is
    // late. The time kept here tells `sendGiftRequest` that a gift came just behind a late tick; a
    // tick in time sets it back to 0.
    const bool isLate = command.isMarkedOffline() || lastEnd < now - LATE_SECONDS;
    account.link.lateTickTime = isLate ? now : 0;
    if (!isLate)
        addVisits(account, outcome, answer);
    return answer;
}

core::Value resetAccount(Account& account, const Command& command)
{
    if (!tovan::CommandForm::ResetAccount::IsConfirmed(command.variables))
        throw BadRequest(fmt::format("{} does not confirm the reset", tovan::CommandForm::Argument(0)));
    account.startNewGame();
    return result();
}

} // namespace server
