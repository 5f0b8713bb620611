#pragma once

#include "server/account/Account.h"

// An account as operators and scripts write it: the keys of the start data as real numbers and lists, koi as their
// texts. See docs/server.md.

namespace server {

/// Replaces the account's game; what the file leaves out is a new player's. Throws, saying why, when it is not sound.
void readAccountFile(Account& account, const core::Value& file);
core::Value writeAccountFile(const Account& account);

/// Throws unless the text is a koi that the game can play.
Koi readKoiText(Account& account, std::string_view text);

} // namespace server
