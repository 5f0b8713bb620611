/*
 * Turns each command's record into a list of positional arguments and back. On the way out,
 * Arguments() gives the list and AddArguments numbers it after the common variables; on the way
 * in, Read() fetches each text by the same index. Nothing but position tells the arguments apart,
 * so a record's Arguments() and Read() must change together, and SecretVariables with them.
 */
#include "tovan/model/protocol/CommandForm.h"

#include "lib/utils/Base64.h"
#include "tovan/model/Fields.h"

#include <fmt/format.h>

namespace tovan::CommandForm {

namespace {

constexpr std::string_view ADD = "add";
constexpr std::string_view REMOVE = "remove";
constexpr std::string_view CONFIRM_RESET = "###";
/// What the game sends as the second argument of each tick; not read.
constexpr std::string_view TICK_VERSION = "live";

// This alphabet has - and _ in place of + and /; a bare + in a posted form would be decoded as a
// space.
constexpr bool URL_SAFE = true;

} // namespace

std::string Argument(std::size_t index)
{
    // Index 0 gives "var4" and index 2 gives "var6", since var1 to var3 are the common variables.
    return fmt::format("{}{}", NUMBERED, FIRST_ARGUMENT + index);
}

core::Value Common(std::string_view device, std::string_view platform, std::string_view hash)
{
    return core::Value::Map{
        {std::string(DEVICE), device}, {std::string(PLATFORM), platform}, {std::string(HASH), hash}};
}

void AddArguments(core::Value& variables, const core::Value::List& arguments)
{
    for (std::size_t index = 0; index < arguments.size(); ++index)
        variables.set(Argument(index), arguments[index]);
}

std::string ArgumentText(const core::Value& variables, std::size_t index)
{
    return variables[Argument(index)].toText();
}

core::Value::List StartData::Arguments() const
{
    // Device and language share one argument, joined by a caret.
    return {fmt::format("{}^{}", device, language)};
}

core::Value::List Tick::Arguments() const
{
    return {sessions, TICK_VERSION};
}

Tick Tick::Read(const core::Value& variables)
{
    return {ArgumentText(variables, 0)};
}

core::Value::List Purchase::Arguments() const
{
    return {store, receipt};
}

Purchase Purchase::Read(const core::Value& variables)
{
    return {ArgumentText(variables, 0), ArgumentText(variables, 1)};
}

core::Value::List Gift::Arguments() const
{
    return {socialId, fid};
}

Gift Gift::Read(const core::Value& variables)
{
    // The koi's number travels as text, so it is parsed again here.
    return {ArgumentText(variables, 0), ReadCount(ArgumentText(variables, 1))};
}

core::Value::List FriendsUpdate::Arguments() const
{
    // The empty texts hold places so that the verb stays at index 2. Adding "77" posts var4 empty,
    // var5 "77" and var6 "add"; removing "u5" posts var4 "u5", var5 empty and var6 "remove".
    if (const auto* add = std::get_if<AddFriend>(&change))
        return {"", add->socialId, ADD};
    return {std::get<RemoveFriend>(change).uid, "", REMOVE};
}

std::optional<FriendsUpdate> FriendsUpdate::Read(const core::Value& variables)
{
    // The verb is read first, because it decides which of the two id places is filled.
    const std::string verb = ArgumentText(variables, 2);
    if (verb == ADD)
        return FriendsUpdate{AddFriend{ArgumentText(variables, 1)}};
    if (verb == REMOVE)
        return FriendsUpdate{RemoveFriend{ArgumentText(variables, 0)}};
    return std::nullopt;
}

core::Value::List ResetAccount::Arguments() const
{
    return {CONFIRM_RESET};
}

bool ResetAccount::IsConfirmed(const core::Value& variables)
{
    // An absent argument reads as empty text, which does not match, so a bare request is not
    // confirmed.
    return ArgumentText(variables, 0) == CONFIRM_RESET;
}

core::Value::List SupportMessage::Arguments() const
{
    return {lib::Base64::encode(email, URL_SAFE), lib::Base64::encode(text, URL_SAFE)};
}

SupportMessage SupportMessage::Read(const core::Value& variables)
{
    return {lib::Base64::decode(ArgumentText(variables, 0), URL_SAFE),
            lib::Base64::decode(ArgumentText(variables, 1), URL_SAFE)};
}

core::Value::List ErrorReport::Arguments() const
{
    // The last received text is at index 4 but the previous one at index 7, after the trace. All
    // are strings, so a mismatch with Read would go unnoticed by the compiler.
    return {name, error, lastSent, previousSent, lastReceived, screenshot, inputTrace, previousReceived};
}

ErrorReport ErrorReport::Read(const core::Value& variables)
{
    const auto text = [&](std::size_t index) { return ArgumentText(variables, index); };
    return {text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7)};
}

core::Value::List UserPermissions::Arguments() const
{
    return {granted ? "1" : "0"};
}

core::Value::List Feeds::Arguments() const
{
    return {postId, storyId};
}

// The indexes follow the order of each command's Arguments(): the receipt is var5 and the e-mail
// address var4. Reordering those arguments without changing this would leave the secret showing.
// The hash is listed for every command.
std::vector<std::string> SecretVariables(std::string_view command)
{
    std::vector<std::string> secrets{std::string(HASH)};
    // The receipt, and the e-mail address.
    if (command == Purchase::COMMAND)
        secrets.push_back(Argument(1));
    if (command == SupportMessage::COMMAND)
        secrets.push_back(Argument(0));
    return secrets;
}

} // namespace tovan::CommandForm
