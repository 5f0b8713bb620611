/*
 * Pins down the texts exchanged between game and server: the form variables of each command, the
 * answers and the result codes. Commands are turned into arguments, numbered as variables and
 * encoded; the reverse tests decode a literal body and read the command back. Answers are checked
 * in both directions in the same way. Since the expected texts are literals and not built from the
 * constants under test, renaming or reordering something in the protocol fails here.
 */
#include "tovan/model/protocol/CommandForm.h"

#include "platform/core/Form.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/model/protocol/ResultCode.h"

#include <gmock/gmock.h>

namespace tovan {
namespace {

namespace Form = CommandForm;
namespace Answer = CommandAnswer;

// As in the other protocol tests, the texts are spelt out: a server of another build, and the server's replay of a
// stored answer, rely on them.

std::string Posted(const core::Value::List& arguments)
{
    // The common variables are left out, yet numbering still begins at var4, because var1 to var3
    // are reserved for them.
    core::Value variables = core::Value::Map{};
    Form::AddArguments(variables, arguments);
    return core::encodeForm(variables);
}

TEST(CommandFormText, EachCommandPostsItsArgumentsInTheirVariables)
{
    // The position in the argument list decides the variable, so inserting an argument in the
    // middle would move all those after it. Device and language share var4, joined by a caret. A
    // friend update posts both var4 and var5, one of them empty, so that the verb stays in var6.
    // The support message is in base64 with a dot where the standard alphabet has a slash: "Hi?"
    // gives SGk. with the dot included.
    const std::pair<core::Value::List, std::string_view> cases[] = {
        {Form::StartData{"Pixel 7", "de"}.Arguments(), "var4=Pixel%207%5Ede"},
        {Form::Tick{"[]"}.Arguments(), "var4=%5B%5D&var5=live"},
        {Form::Purchase{"TestInAppPurchase", R"({"transactionId":1})"}.Arguments(),
         "var4=TestInAppPurchase&var5=%7B%22transactionId%22%3A1%7D"},
        {Form::Gift{"10150", 7}.Arguments(), "var4=10150&var5=7"},
        {Form::FriendsUpdate{Form::AddFriend{"77"}}.Arguments(), "var4=&var5=77&var6=add"},
        {Form::FriendsUpdate{Form::RemoveFriend{"u1"}}.Arguments(), "var4=u1&var5=&var6=remove"},
        {Form::ResetAccount{}.Arguments(), "var4=%23%23%23"},
        {Form::SupportMessage{"me@pond.test", "Hi?"}.Arguments(), "var4=bWVAcG9uZC50ZXN0&var5=SGk."},
        {Form::ErrorReport{"n", "e", "s1", "s0", "r1", "shot", "trace", "r0"}.Arguments(),
         "var4=n&var5=e&var6=s1&var7=s0&var8=r1&var9=shot&var10=trace&var11=r0"},
        {Form::UserPermissions{true}.Arguments(), "var4=1"},
    };
    for (const auto& [arguments, text] : cases)
        EXPECT_EQ(Posted(arguments), text);

    // Adding arguments to a form that already holds the common ones must append to it and leave
    // var1 to var3 as they are.
    core::Value whole = Form::Common("device", "Android", "hash");
    Form::AddArguments(whole, Form::Gift{"77", 2}.Arguments());
    EXPECT_EQ(core::encodeForm(whole), "var1=device&var2=Android&var3=hash&var4=77&var5=2");
}

TEST(CommandFormText, TheServerReadsBackWhatTheGamePosts)
{
    const auto read = [](std::string_view body) { return core::decodeForm(body); };
    EXPECT_EQ(Form::Tick::Read(read("var4=%5B%5D&var5=live")).sessions, "[]");
    const auto purchase = Form::Purchase::Read(read("var4=TestInAppPurchase&var5=%7B%7D"));
    EXPECT_EQ(purchase.store, "TestInAppPurchase");
    EXPECT_EQ(purchase.receipt, "{}");
    const auto gift = Form::Gift::Read(read("var4=10150&var5=7"));
    EXPECT_EQ(gift.socialId, "10150");
    EXPECT_EQ(gift.fid, 7);
    // A koi id that is not a number reads as 0 and does not throw.
    EXPECT_EQ(Form::Gift::Read(read("var4=10150&var5=x")).fid, 0);

    // The verb in var6 picks the alternative, and with it the variable that is read: var5 for an
    // addition, var4 for a removal. An unknown verb gives no value, so the caller must test the
    // result before using it.
    const auto added = Form::FriendsUpdate::Read(read("var4=&var5=77&var6=add"));
    ASSERT_TRUE(added);
    EXPECT_EQ(std::get<Form::AddFriend>(added->change).socialId, "77");
    const auto removed = Form::FriendsUpdate::Read(read("var4=u1&var5=&var6=remove"));
    ASSERT_TRUE(removed);
    EXPECT_EQ(std::get<Form::RemoveFriend>(removed->change).uid, "u1");
    EXPECT_FALSE(Form::FriendsUpdate::Read(read("var4=u1&var6=delete")));

    EXPECT_TRUE(Form::ResetAccount::IsConfirmed(read("var4=%23%23%23")));
    // The confirmation has to match in full; two of the three signs are not enough.
    EXPECT_FALSE(Form::ResetAccount::IsConfirmed(read("var4=%23%23")));
    const auto message = Form::SupportMessage::Read(read("var4=bWVAcG9uZC50ZXN0&var5=SGk."));
    EXPECT_EQ(message.email, "me@pond.test");
    EXPECT_EQ(message.text, "Hi?");
    // The previously received text stands last, in var11, behind the two arguments in var9 and
    // var10, while the other three texts are neighbours in var6 to var8. Distinct values make a
    // swap of any two visible.
    const auto report = Form::ErrorReport::Read(read("var5=e&var6=s1&var7=s0&var8=r1&var11=r0"));
    EXPECT_EQ(
        std::tuple(report.error, report.lastSent, report.previousSent, report.lastReceived, report.previousReceived),
        std::tuple("e", "s1", "s0", "r1", "r0"));

    // These are the variables listed as secret for a command: var3, the hash, in each of the
    // three, then the receipt of a purchase or the address of a support message.
    EXPECT_THAT(Form::SecretVariables(Form::Purchase::COMMAND), testing::ElementsAre("var3", "var5"));
    EXPECT_THAT(Form::SecretVariables(Form::SupportMessage::COMMAND), testing::ElementsAre("var3", "var4"));
    EXPECT_THAT(Form::SecretVariables(Form::Tick::COMMAND), testing::ElementsAre("var3"));
}

TEST(CommandAnswerText, EachAnswerIsWrittenAsTheServerAnswersAndReadsBackTheSame)
{
    // Being a new user has no variable of its own; it is carried by the result code alone.
    EXPECT_EQ(core::encodeForm(Answer::StartData{true, 1800000000}.Value()), "result=ok_newUser&t=1800000000");
    const auto start = Answer::StartData::Read(core::decodeForm("result=ok&t=1800000001&pc=5"));
    EXPECT_EQ(std::pair(start.isNewUser, start.time), std::pair(false, std::optional(1800000001)));
    // The time is optional: an answer without t reads as no time, not as 0, which would look like
    // a real one.
    EXPECT_EQ(Answer::StartData::Read(core::decodeForm("pc=5")).time, std::nullopt) << "kept start data";
    EXPECT_TRUE(Answer::StartData::IsGranted("ok_newUser"));
    EXPECT_FALSE(Answer::StartData::IsGranted("ok_useCachedData"));

    EXPECT_EQ(core::encodeForm(Answer::Reset{"an unknown account"}.Value()),
              "result=serverResettingClient&reason=an%20unknown%20account");

    EXPECT_EQ(core::encodeForm(Answer::FriendAdded{"u2", "77"}.Value()), "result=ok&friends_uid=u2&friends_fbid=77");
    // A missing player is written as the word no_match_found and read back as an empty uid, so the
    // word itself never reaches the caller as an id.
    EXPECT_EQ(core::encodeForm(Answer::FriendAdded{std::nullopt, "78"}.Value()),
              "result=ok&friends_uid=no_match_found&friends_fbid=78");
    const auto added = Answer::FriendAdded::Read(core::decodeForm("result=ok&friends_uid=u2&friends_fbid=77"));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->uid, "u2");
    EXPECT_EQ(added->socialId, "77");
    EXPECT_EQ(Answer::FriendAdded::Read(core::decodeForm("result=ok&friends_uid=no_match_found&friends_fbid=78"))->uid,
              std::nullopt);
    // Three outcomes must stay apart: a friend found, nobody found, and an answer that says
    // nothing about an added friend. The last gives no value at all.
    EXPECT_FALSE(Answer::FriendAdded::Read(core::decodeForm("result=ok"))) << "the answer to a removal";
    EXPECT_FALSE(Answer::FriendAdded::Read(core::decodeForm("result=ok_waitForServer")));

    const std::string friends =
        "result=ok&friends=%5B%7B%22uid%22%3A%22u2%22%2C%22fbid%22%3A%2277%22%2C%22score%22%3A40%7D%5D";
    EXPECT_EQ(core::encodeForm(Answer::Friends{{{"u2", "77", 40}}}.Value()), friends);
    EXPECT_EQ(Answer::Friends::Read(core::decodeForm(friends))->friends,
              (std::vector<Answer::Friends::Friend>{{"u2", "77", 40}}));
    // A list that cannot be parsed counts as an empty one, but an answer without the variable
    // gives no value. A caller can thus tell having no friends from not having been told.
    EXPECT_THAT(Answer::Friends::Read(core::decodeForm("result=ok&friends=nonsense"))->friends, testing::IsEmpty());
    EXPECT_FALSE(Answer::Friends::Read(core::decodeForm("result=ok_waitForServer")));

    // The released variable is written only when true, and its absence reads as false. A plain
    // gift answer is therefore just result=ok.
    EXPECT_EQ(core::encodeForm(Answer::Gift{"ok_inbox_full", true}.Value()), "result=ok_inbox_full&released=1");
    EXPECT_EQ(core::encodeForm(Answer::Gift{}.Value()), "result=ok");
    EXPECT_TRUE(Answer::Gift::Read(core::decodeForm("result=ok_inbox_full&released=1")).released);
    EXPECT_FALSE(Answer::Gift::Read(core::decodeForm("result=ok_inbox_full")).released);

    const std::string paid = "result=ok&transactionId=LOCAL.1&productIndex=2";
    // Empty optional fields are left out of the text, so an accepted purchase carries neither
    // errorCode nor details.
    EXPECT_EQ(core::encodeForm(Answer::Purchase{.transactionId = "LOCAL.1", .productIndex = 2}.Value()), paid);
    const std::string refused =
        "result=ok_alreadyPaid&transactionId=41&productIndex=2&errorCode=3&details=Paid%20already.";
    EXPECT_EQ(core::encodeForm(Answer::Purchase{"ok_alreadyPaid", "41", 2, 3, "Paid already."}.Value()), refused);
    const auto verdict = Answer::Purchase::Read(core::decodeForm(refused));
    EXPECT_EQ(verdict.result, "ok_alreadyPaid");
    EXPECT_EQ(verdict.transactionId, "41");
    EXPECT_EQ(verdict.productIndex, 2u);
    EXPECT_EQ(verdict.errorCode, 3);
    EXPECT_EQ(verdict.details, "Paid already.");
    // Reading must leave these two fields empty when they are absent, because an error code of 0
    // would otherwise be mistaken for one that was sent.
    const auto accepted = Answer::Purchase::Read(core::decodeForm(paid));
    EXPECT_FALSE(accepted.errorCode || accepted.details);
}

TEST(ResultCodeText, EachResultIsSpeltAsTheGameAndTheServerOfEveryBuildKnowIt)
{
    namespace Code = ResultCode;
    // Each constant is compared with its literal spelling. The styles are mixed, as in
    // ok_inbox_full and ok_friendsFull, and must stay so: tidying one up would break the exchange
    // with a program that knows the old word.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {Code::OK, "ok"},
        {Code::NEW_USER, "ok_newUser"},
        {Code::RESETTING_CLIENT, "serverResettingClient"},
        {Code::EXPIRED_HASH, "ok_expiredHash"},
        {Code::DATABASE_OFFLINE, "ok_databaseOffline"},
        {Code::OUTDATED_CLIENT, "ok_outdatedClient"},
        {Code::UNAUTHORIZED, "ok_unauthorized"},
        {Code::FRIENDS_FULL, "ok_friendsFull"},
        {Code::Gift::INBOX_FULL, "ok_inbox_full"},
        {Code::Gift::PATTERN_LOCKED, "ok_pattern_locked"},
        {Code::Gift::FRIEND_NOT_FOUND, "ok_fail_friendNotFound"},
        {Code::Gift::KOI_NOT_FOUND, "ok_fail_koiNotFound"},
        {Code::Gift::LAST_KOI, "ok_fail_lastKoi"},
        {Code::Gift::GIFTED_TOO_OFTEN, "ok_fail_maxTimesFishCanBeGifted_exceeded"},
        {Code::Gift::LEVEL_TOO_HIGH, "ok_fail_maxLevelFishCanBeGifted_exceeded"},
        {Code::Purchase::UNVERIFIED.result, "ok_unverified"},
        {Code::Purchase::UNKNOWN_PRODUCT.result, "ok_unknownProduct"},
        {Code::Purchase::ALREADY_PAID.result, "ok_alreadyPaid"},
        {Code::Offline::WAIT_FOR_SERVER, "ok_waitForServer"},
        {Code::Offline::USE_CACHED_DATA, "ok_useCachedData"},
        {Code::Offline::CONNECT_TO_SERVER, "ok_connectToServer"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(code, text);
    // The numbers 1, 2 and 3 go out as errorCode beside the word; the refused purchase in the
    // answer test carries the 3 together with ok_alreadyPaid.
    EXPECT_EQ(std::tuple(Code::Purchase::UNVERIFIED.errorCode, Code::Purchase::UNKNOWN_PRODUCT.errorCode,
                         Code::Purchase::ALREADY_PAID.errorCode),
              std::tuple(1, 2, 3));
    // Every refusal leaves the game's state alone; only a reset does not begin so.
    EXPECT_FALSE(Code::IsOk(Code::RESETTING_CLIENT));
    // This offline result is not ok either, unlike the three in the table, whose texts begin with
    // ok.
    EXPECT_FALSE(Code::IsOk(Code::Offline::NOT_SUPPORTED));
}

} // namespace
} // namespace tovan
