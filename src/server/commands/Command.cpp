/*
 * Maps command names to their handlers and turns a request's body into a checked `Command`. A
 * caller first gets a kind from `findCommand`, then hands it to `parse`, which keeps the pointer
 * so that the handler can be reached later. Malformed input ends in `BadRequest`. `encodeAnswer`
 * closes the circle by giving a queued command its sequence number back.
 */
#include "server/commands/Command.h"

#include "platform/core/Form.h"
#include "server/Errors.h"
#include "server/commands/Handlers.h"
#include "server/rules/Rules.h"
#include "tovan/model/protocol/ServerCommand.h"
#include "tovan/model/tuning/Lookup.h"

#include <fmt/format.h>

#include <charconv>

namespace server {

namespace {

constexpr int MAX_VARIABLES = 32;
constexpr std::size_t MAX_ID_BYTES = 256;

// For commands that need an answer but change nothing here.
core::Value acknowledge(Account&, const Command&)
{
    return result();
}

// Whether a command is queued comes from the shared protocol, so the table cannot disagree with
// it.
constexpr CommandKind kind(std::string_view name, Handler handler)
{
    return {name, tovan::ServerCommand::IsQueued(name), handler};
}

namespace Names = tovan::ServerCommand;
namespace Form = tovan::CommandForm;

// `findCommand` gives out pointers into this table, which stay valid because it lives as long as
// the program.
constexpr CommandKind KINDS[] = {
    kind(Names::GET_GAME_START_DATA, getGameStartData),
    kind(Names::COMMUNICATIONS_TICK, communicationsTick),
    kind(Names::PROCESS_IN_APP_PURCHASE, processInAppPurchase),
    kind(Names::SEND_GIFT_REQUEST, sendGiftRequest),
    kind(Names::UPDATE_SERVER_FRIENDS_DATA, updateServerFriendsData),
    kind(Names::GET_SERVER_FRIENDS_DATA, getServerFriendsData),
    kind(Names::RESET_ACCOUNT, resetAccount),
    kind(Names::SEND_SUPPORT_MESSAGE, sendSupportMessage),
    kind(Names::GET_SUPPORT_HISTORY, getSupportHistory),
    kind(Names::REPORT_ERROR, reportError),
    kind(Names::UPDATE_USER_PERMISSIONS, acknowledge),
    kind(Names::REGISTER_FEEDS, acknowledge),
};

/// The reason is written out only for a request that is refused, so that one that passes costs no formatting.
template <typename... Names>
void require(bool condition, fmt::format_string<Names...> otherwise, Names&&... names)
{
    if (!condition)
        throw BadRequest(fmt::format(otherwise, std::forward<Names>(names)...));
}

bool isId(std::string_view text)
{
    // The byte is taken as unsigned, since a signed one above 127 would be negative and count as a
    // control character. Empty text passes; `parse` refuses it where an id is needed.
    return text.size() <= MAX_ID_BYTES && std::ranges::none_of(text, [](unsigned char byte) { return byte < ' '; });
}

// The number must fill the whole text: "12a" stops before its end, an empty text has no digits,
// and 4294967296 does not fit. All three are refused.
std::uint32_t readSeq(const std::string& text)
{
    std::uint32_t seq = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seq);
    require(error == std::errc() && end == text.data() + text.size(), "{} is not a sequence number", Form::SEQ);
    return seq;
}

} // namespace

const CommandKind* findCommand(std::string_view name)
{
    return tovan::FindFirst(KINDS, name, &CommandKind::name);
}

Command Command::parse(const CommandKind& kind, std::string_view body)
{
    // Separators are one fewer than variables, so 31 of them, for 32 variables, still pass.
    // Counting them first bounds the work of decoding.
    require(std::ranges::count(body, '&') < MAX_VARIABLES, "too many variables");
    Command command{.kind = &kind, .variables = core::decodeForm(body)};
    // A name that is given twice does not decode to a text, which is how it is noticed here.
    for (const auto& [name, value] : command.variables.entries())
        require(value.isText(), "a variable is given twice");

    // The prefix is kept for neighbours, so no client can name one of them as its device.
    require(isId(command.device()) && !command.device().starts_with(Neighbour::DEVICE_PREFIX), "{} is not a device id",
            Form::DEVICE);
    require(isId(command.hash()), "{} is not a session hash", Form::HASH);
    if (kind.queued) {
        // Only here: a client may report an error before it has either, and a failed request would put it offline.
        require(!command.device().empty() && !command.hash().empty(), "{} and {} are needed", Form::DEVICE, Form::HASH);
        command.seq = readSeq(command.variables[Form::SEQ].toText());
    }
    return command;
}

std::string Command::encodeAnswer(core::Value answer) const
{
    // The optional is tested, not the number, so a sequence number of 0 is echoed as well.
    if (seq)
        answer.set(Form::SEQ, *seq);
    return core::encodeForm(answer);
}

} // namespace server
