/*
 * Builds the server's answers as keyed values and reads them back into records. Each writer starts
 * from WithResult and then sets its own fields, leaving out optional ones that have no value, so
 * that the readers can tell absent from zero. Lists travel as JSON text inside a single field.
 * Readers differ in strictness: some give none for a result other than OK, while others pass the
 * result on for the caller to judge.
 */
#include "tovan/model/protocol/CommandAnswer.h"

#include "lib/utils/Base64.h"
#include "platform/core/Json.h"

#include <cmath>

namespace tovan::CommandAnswer {

namespace {

/// The answer to a friend's addition that names nobody who plays.
constexpr std::string_view NO_MATCH = "no_match_found";

// A friend's record in the list.
constexpr std::string_view FRIEND_UID = "uid";
constexpr std::string_view FRIEND_SOCIAL_ID = "fbid";
constexpr std::string_view FRIEND_SCORE = "score";

// A message's row in the support history. Its text is in URL-safe Base64, as players' free text travels.
constexpr std::string_view MESSAGE_FROM_OPERATOR = "admin";
constexpr std::string_view MESSAGE_TEXT = "text";
constexpr std::string_view MESSAGE_CREATED = "created";
constexpr bool URL_SAFE = true;

} // namespace

core::Value WithResult(std::string_view result)
{
    return core::Value::Map{{std::string(RESULT), result}};
}

std::string ResultOf(const core::Value& answer)
{
    return answer[RESULT].toText();
}

// The reason is set even when it is empty.
core::Value Reset::Value() const
{
    core::Value answer = WithResult(ResultCode::RESETTING_CLIENT);
    answer.set(REASON, reason);
    return answer;
}

bool StartData::IsGranted(std::string_view result)
{
    return result == ResultCode::OK || result == ResultCode::NEW_USER;
}

core::Value StartData::Value() const
{
    core::Value answer = WithResult(isNewUser ? ResultCode::NEW_USER : ResultCode::OK);
    if (time)
        answer.set(TIME, *time);
    return answer;
}

// Any result but NEW_USER reads as not new, a refusal included, so a caller needs IsGranted to
// tell a refusal from a known player.
StartData StartData::Read(const core::Value& answer)
{
    const core::Value* time = answer.find(TIME);
    return {ResultOf(answer) == ResultCode::NEW_USER, time ? std::optional(time->toInt()) : std::nullopt};
}

core::Value FriendAdded::Value() const
{
    core::Value answer = WithResult();
    // None travels as the marker text, which Read turns back into none, so a real uid must never
    // equal it.
    answer.set(UID, uid.value_or(std::string(NO_MATCH)));
    answer.set(SOCIAL_ID, socialId);
    return answer;
}

std::optional<FriendAdded> FriendAdded::Read(const core::Value& answer)
{
    const core::Value* uid = answer.find(UID);
    const core::Value* socialId = answer.find(SOCIAL_ID);
    // The ids are checked for presence, not content: an empty uid that is present still reads as a
    // uid.
    if (ResultOf(answer) != ResultCode::OK || !uid || !socialId)
        return std::nullopt;
    const std::string text = uid->toText();
    return FriendAdded{text == NO_MATCH ? std::nullopt : std::optional(text), socialId->toText()};
}

core::Value Friends::Value() const
{
    core::Value::List list;
    for (const Friend& person : friends)
        list.push_back(core::Value::Map{{std::string(FRIEND_UID), person.uid},
                                        {std::string(FRIEND_SOCIAL_ID), person.socialId},
                                        {std::string(FRIEND_SCORE), person.score}});
    core::Value answer = WithResult();
    // The list goes in as JSON text, not as a nested value, and Read parses it out of that text
    // again.
    answer.set(KEY, core::toJson(list));
    return answer;
}

std::optional<Friends> Friends::Read(const core::Value& answer)
{
    if (ResultOf(answer) != ResultCode::OK)
        return std::nullopt;
    Friends read;
    // Text that does not parse becomes null, whose items are none, so the friends come out empty
    // while the answer still counts as read.
    const core::Value list = core::tryParseJson(answer[KEY].toText()).value_or(nullptr);
    for (const core::Value& person : list.items())
        read.friends.push_back(
            {person[FRIEND_UID].toText(), person[FRIEND_SOCIAL_ID].toText(), person[FRIEND_SCORE].toInt()});
    return read;
}

core::Value Gift::Value() const
{
    core::Value answer = WithResult(result);
    // The key's presence is the whole message: Read does not look at the value, so writing 0 for a
    // gift not released would read as released.
    if (released)
        answer.set(RELEASED, 1);
    return answer;
}

Gift Gift::Read(const core::Value& answer)
{
    return {ResultOf(answer), answer.has(RELEASED)};
}

core::Value Purchase::Value() const
{
    core::Value answer = WithResult(result);
    answer.set(TRANSACTION_ID, transactionId);
    // Tested for presence, not for zero: index 0 is a valid offer, the first, and must still be
    // written.
    if (productIndex)
        answer.set(PRODUCT_INDEX, *productIndex);
    if (errorCode)
        answer.set(ERROR_CODE, *errorCode);
    if (details)
        answer.set(DETAILS, *details);
    return answer;
}

Purchase Purchase::Read(const core::Value& answer)
{
    // The result is passed on unchecked, so a refusal reads as a full record. The optional fields
    // stay none unless their keys are there.
    Purchase read{.result = ResultOf(answer), .transactionId = answer[TRANSACTION_ID].toText()};
    if (const core::Value* index = answer.find(PRODUCT_INDEX))
        read.productIndex = index->toUint();
    if (const core::Value* code = answer.find(ERROR_CODE))
        read.errorCode = code->toInt();
    if (const core::Value* details = answer.find(DETAILS))
        read.details = details->toText();
    return read;
}

core::Value SupportHistory::Value() const
{
    core::Value answer = WithResult();
    // The offline answer carries neither messages nor e-mail, even if the record holds some.
    if (offline) {
        answer.set(DATA, "");
        answer.set(OFFLINE, 1);
        return answer;
    }
    core::Value::List rows;
    for (const Message& message : messages)
        rows.push_back(core::Value::Map{{std::string(MESSAGE_FROM_OPERATOR), message.fromOperator ? 1 : 0},
                                        {std::string(MESSAGE_TEXT), lib::Base64::encode(message.text, URL_SAFE)},
                                        {std::string(MESSAGE_CREATED), message.created}});
    // Left out when there is none, so that Read can tell it from an address that is empty.
    if (email)
        answer.set(EMAIL, lib::Base64::encode(*email, URL_SAFE));
    answer.set(DATA, core::toJson(rows));
    return answer;
}

SupportHistory SupportHistory::Read(const core::Value& answer)
{
    // Must come before the list is parsed: an offline answer has an empty text there, which is not
    // valid JSON and would make the parse below throw.
    if (answer[OFFLINE].toBool())
        return {.offline = true};
    SupportHistory history;
    if (const core::Value* email = answer.find(EMAIL))
        history.email = lib::Base64::decode(email->toText(), URL_SAFE);
    const core::Value rows = core::parseJson(answer[DATA].toText(), "the support history");
    for (const core::Value& row : rows.items()) {
        // Only the presence of the keys is checked; a row that lacks one is skipped and the rest
        // are still read.
        if (!row.has(MESSAGE_FROM_OPERATOR) || !row.has(MESSAGE_TEXT) || !row.has(MESSAGE_CREATED))
            continue;
        const double created = row[MESSAGE_CREATED].toNumber();
        // A time that is not a number becomes 0. Kept as NaN, it would make the message unequal
        // even to itself under the defaulted comparison. Any sender value but 0 counts as the
        // operator.
        history.messages.push_back({row[MESSAGE_FROM_OPERATOR].toInt() != 0,
                                    lib::Base64::decode(row[MESSAGE_TEXT].toText(), URL_SAFE),
                                    std::isnan(created) ? 0 : created});
    }
    return history;
}

} // namespace tovan::CommandAnswer
