#pragma once

#include "server/commands/Command.h"

// One function for each command; docs/protocol.md gives their variables. The caller has checked the hash and the
// sequence number, and saves the account afterwards.

namespace server {

/// A tick whose last session ended longer ago than this has been waiting in the client's queue.
inline constexpr int LATE_SECONDS = 15;

core::Value getGameStartData(Account& account, const Command& command);
/// Start data again from the account as it stands, with the time that the last start data gave, changing nothing: for
/// a copy of start data that the network delivered late or twice.
core::Value copyOfGameStartData(const Account& account, const Command& command);
core::Value communicationsTick(Account& account, const Command& command);
core::Value resetAccount(Account& account, const Command& command);

core::Value processInAppPurchase(Account& account, const Command& command);

core::Value sendGiftRequest(Account& account, const Command& command);
core::Value updateServerFriendsData(Account& account, const Command& command);
core::Value getServerFriendsData(Account& account, const Command& command);

core::Value sendSupportMessage(Account& account, const Command& command);
core::Value getSupportHistory(Account& account, const Command& command);
core::Value reportError(Account& account, const Command& command);

} // namespace server
