#include "server/commands/Execute.h"

#include "lib/utils/MD5.h"
#include "platform/core/Json.h"
#include "server/Errors.h"
#include "server/account/Account.h"
#include "server/commands/Handlers.h"
#include "tovan/model/protocol/ServerCommand.h"

namespace server {

namespace {

/// The same for a command and its repetition, which differs by the offline mark. Its first two arguments are its
/// payload.
std::string digestOf(const Command& command)
{
    using tovan::CommandForm::ArgumentText;
    return lib::MD5::DigestHex(core::toJson(core::Value::List{
        *command.seq, command.kind->name, ArgumentText(command.variables, 0), ArgumentText(command.variables, 1)}));
}

std::string resetClient(const Command& command, std::string_view reason)
{
    return command.encodeAnswer(tovan::CommandAnswer::Reset{std::string(reason)}.Value());
}

/// The number after `seq`: the numbers wrap, as the client's do.
std::uint32_t following(std::uint32_t seq)
{
    return seq + 1U;
}

/// Whether `seq` lies within the half of the numbers before `next`, which the conversation has passed.
bool isBefore(std::uint32_t seq, std::uint32_t next)
{
    return next - 1U - seq < 0x8000'0000U;
}

/// Start data of the account's own conversation whose number it has passed. They never take it back, so no command
/// that it has carried out can be carried out again.
std::string startAgain(Account& account, const Command& command)
{
    Link& link = account.link;
    // A copy of the start data that began the conversation, or of earlier ones: their answer has gone to the client
    // already, or goes to it now unchanged. A conversation kept before its start was is taken up as below, which
    // serves a copy as well, while a copy's answer would leave a client that is behind out of sequence.
    if (link.startSeq && !isBefore(*link.startSeq, *command.seq)) {
        core::Value copy = copyOfGameStartData(account, command);
        // Whoever reads it still waits for those start data, so the conversation has gone on without it: the copy of
        // start data that were renumbered, or of the first ones in a game resumed from before their answer. It goes on
        // where the conversation stands.
        if (following(*command.seq) != *link.nextSeq)
            copy.set(tovan::CommandAnswer::SEQ_RESET, *link.nextSeq - 1U);
        return command.encodeAnswer(std::move(copy));
    }

    // The client starts over from a number that is behind: it has lost the answer to its last command, or resumed an
    // older snapshot. It takes up the conversation where it stands.
    core::Value answer = command.kind->handler(account, command);
    answer.set(tovan::CommandAnswer::SEQ_RESET, *link.nextSeq - 1U);
    link.startSeq = command.seq;
    account.save();
    return command.encodeAnswer(std::move(answer));
}

/// Whoever asks for start data becomes the account's one client.
std::string beginConversation(const World& world, const Command& command)
{
    auto account = Account::onDevice(world, command.device());
    if (!account)
        account = std::make_unique<Account>(world, command.device());
    Link& link = account->link;
    if (link.nextSeq && link.hashDigest == lib::MD5::DigestHex(command.hash()) && isBefore(*command.seq, *link.nextSeq))
        return startAgain(*account, command);

    std::string answer = command.encodeAnswer(command.kind->handler(*account, command));
    link.hashDigest = lib::MD5::DigestHex(command.hash());
    link.startSeq = command.seq;
    link.nextSeq = following(*command.seq);
    link.lastCommandDigest = link.lastAnswer = "";
    account->save();
    return answer;
}

std::string continueConversation(const World& world, const Command& command)
{
    const auto account = Account::onDevice(world, command.device());
    if (!account || account->link.hashDigest.empty())
        return resetClient(command, "an unknown account");
    Link& link = account->link;
    if (link.hashDigest != lib::MD5::DigestHex(command.hash()))
        return command.encodeAnswer(result(tovan::ResultCode::EXPIRED_HASH));

    const std::string digest = command.seq ? digestOf(command) : "";
    if (command.seq && digest == link.lastCommandDigest)
        return link.lastAnswer;
    if (command.seq && !link.nextSeq)
        return resetClient(command, "an account replaced by an operator");
    if (command.seq && command.seq != link.nextSeq)
        return resetClient(command, "a command out of sequence");

    std::string answer = command.encodeAnswer(command.kind->handler(*account, command));
    if (command.seq) {
        link.nextSeq = following(*command.seq);
        link.lastCommandDigest = digest;
        link.lastAnswer = answer;
    }
    account->save();
    return answer;
}

} // namespace

std::string execute(const World& world, const Command& command)
{
    try {
        std::string answer;
        world.store.database().savepoint([&] {
            answer = command.kind->name == tovan::ServerCommand::GET_GAME_START_DATA
                         ? beginConversation(world, command)
                         : continueConversation(world, command);
        });
        return answer;
    } catch (const ImpossiblePlay& play) {
        return resetClient(command, play.what());
    }
}

} // namespace server
