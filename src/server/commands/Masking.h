#pragma once

#include <string>

namespace server {

/// Takes session hashes, receipts and e-mail addresses out of a text from an error report, which may quote whole
/// requests and answers. What is left is URL-decoded, for people to read.
std::string maskSecrets(std::string text, std::string_view sessionHash);

} // namespace server
