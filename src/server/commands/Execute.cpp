#include "server/commands/Execute.h"

#include "lib/utils/MD5.h"
#include "platform/core/Json.h"
#include "server/Errors.h"
#include "server/account/Account.h"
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

/// Whoever asks for start data becomes the account's one client.
std::string beginConversation(const World& world, const Command& command)
{
    auto account = Account::onDevice(world, command.device());
    if (!account)
        account = std::make_unique<Account>(world, command.device());
    std::string answer = command.encodeAnswer(command.kind->handler(*account, command));

    Link& link = account->link;
    link.hashDigest = lib::MD5::DigestHex(command.hash());
    link.nextSeq = *command.seq + 1;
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
    if (command.seq && command.seq != link.nextSeq)
        return resetClient(command, "a command out of sequence");

    std::string answer = command.encodeAnswer(command.kind->handler(*account, command));
    if (command.seq) {
        link.nextSeq = *command.seq + 1;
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
