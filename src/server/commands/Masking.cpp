/*
 * Strips secrets from quoted protocol text in two passes whose order matters. The first masks the
 * values of variables known by name while the text is still encoded. The second decodes the rest,
 * replaces the session hash and judges each word by its look, which catches secrets under no known
 * name.
 */
#include "server/commands/Masking.h"

#include "platform/core/Form.h"
#include "platform/core/Text.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/model/protocol/CommandForm.h"
#include "tovan/model/protocol/ServerCommand.h"

#include <algorithm>
#include <iterator>

namespace server {

namespace {

constexpr std::string_view MASK = "***";
constexpr std::string_view WORD_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.+-_@";
/// A word this long without a dot is a digest or Base64.
constexpr std::size_t SECRET_LENGTH = 32;

void maskVariable(std::string& text, std::string_view nameAndEquals)
{
    for (std::size_t at = 0; (at = text.find(nameAndEquals, at)) != std::string::npos;) {
        at += nameAndEquals.size();
        // Without a later `&` the count is huge, and `replace` stops at the end of the text.
        text.replace(at, text.find('&', at) - at, MASK);
    }
}

bool looksSecret(std::string_view word)
{
    return core::contains(word, "@") || (word.size() >= SECRET_LENGTH && !core::contains(word, "."));
}

std::string maskWords(std::string_view text)
{
    std::string masked;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, std::max<std::size_t>(text.find_first_not_of(WORD_CHARACTERS), 1));
        masked += looksSecret(word) ? MASK : word;
        text.remove_prefix(word.size());
    }
    return masked;
}

} // namespace

std::string maskSecrets(std::string text, std::string_view sessionHash)
{
    // Any command's hash, and the secrets of those commands that the text names.
    std::vector<std::string> secrets = tovan::CommandForm::SecretVariables({});
    for (const std::string_view command :
         {tovan::ServerCommand::PROCESS_IN_APP_PURCHASE, tovan::ServerCommand::SEND_SUPPORT_MESSAGE})
        if (core::contains(text, command))
            std::ranges::copy(tovan::CommandForm::SecretVariables(command), std::back_inserter(secrets));
    for (const std::string& name : secrets)
        maskVariable(text, name + "=");
    maskVariable(text, std::string(tovan::CommandAnswer::SupportHistory::EMAIL) + "=");

    // Decoding must follow the masking by name: a decoded value may hold an `&`, at which its mask
    // would end too early.
    text = core::percentDecode(text);
    return maskWords(sessionHash.empty() ? text : core::replaceAll(text, sessionHash, MASK));
}

} // namespace server
