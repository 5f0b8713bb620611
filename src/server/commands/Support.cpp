/*
 * Stores what players write to support and gives the conversation back. Incoming texts are cut to
 * a length before they are stored, and error reports are masked as well. Messages and reports go
 * to the store, the e-mail address to the account's link.
 */
#include "lib/utils/Base64.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "server/account/Account.h"
#include "server/commands/Handlers.h"
#include "server/commands/Masking.h"

namespace server {

namespace {

// In characters; what goes beyond is cut off.
constexpr std::size_t MAX_REPORT_FIELD = 10'240;

// Cuts between code points, not bytes, so no UTF-8 sequence is split: `é` takes two bytes but
// counts as one.
std::string shortened(std::string_view text, std::size_t characters)
{
    return core::encodeUtf8(core::decodeUtf8(text).substr(0, characters));
}

} // namespace

core::Value sendSupportMessage(Account& account, const Command& command)
{
    const auto message = tovan::CommandForm::SupportMessage::Read(command.variables);
    using Form = tovan::CommandForm::SupportMessage;
    const std::string email = shortened(message.email, Form::MOST_EMAIL_CHARACTERS);
    const std::string text = shortened(message.text, Form::MOST_TEXT_CHARACTERS);
    account.link.supportEmail = lib::Base64::encode(email, true);
    account.world.store.addSupportMessage(account.identity, false, text, account.world.now);
    return result();
}

core::Value getSupportHistory(Account& account, const Command&)
{
    // The account keeps the address in URL-safe Base64.
    tovan::CommandAnswer::SupportHistory history{.email = lib::Base64::decode(account.link.supportEmail, true)};
    for (const SupportMessage& message : account.world.store.supportMessages(account.identity))
        history.messages.push_back({message.fromOperator, message.text, static_cast<double>(message.created)});
    // Fetching the history clears this one flag and keeps the others; the caller's save makes it
    // last.
    account.game.ReplaceFlags(account.game.PreferenceFlags() & ~tovan::Settings::FLAG_SUPPORT_NEW);
    return history.Value();
}

core::Value reportError(Account& account, const Command& command)
{
    using Report = tovan::CommandForm::ErrorReport;
    // Pairs the names in the stored report with the form's members; what the client received is
    // stored as an answer.
    static constexpr std::pair<std::string_view, std::string Report::*> FIELDS[] = {
        {"error", &Report::error},
        {"lastSent", &Report::lastSent},
        {"previousSent", &Report::previousSent},
        {"lastAnswer", &Report::lastReceived},
        {"previousAnswer", &Report::previousReceived}};
    const Report sent = Report::Read(command.variables);
    core::Value report;
    // Cutting comes first and bounds the work of the masking. A named value cut off at the end is
    // still masked, as its mask then runs to the end of the text.
    for (const auto& [name, field] : FIELDS)
        report.set(name, maskSecrets(shortened(sent.*field, MAX_REPORT_FIELD), command.hash()));
    account.world.store.addErrorReport(account.identity, core::toJson(report), account.world.now);
    return result();
}

} // namespace server
