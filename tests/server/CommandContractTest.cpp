/*
 * Checks that the game's own forms and answer readers agree with a running server on names,
 * arguments and result codes. A test builds a form, send turns it into a posted command, and the
 * answer goes through the reader that belongs to it. Most tests begin with startWith, which opens
 * the conversation that later commands need, while those about start data send that command
 * themselves. Some also look past the answer, into the game's data or the stored error report.
 */
#include "server/Office.h"
#include "server/ServerFixture.h"
#include "server/storage/Database.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/model/protocol/CommandForm.h"
#include "tovan/model/protocol/ResultCode.h"
#include "tovan/model/protocol/ServerPath.h"
#include "tovan/model/protocol/UpTestScript.h"

namespace server {
namespace {

namespace Form = tovan::CommandForm;
namespace Answer = tovan::CommandAnswer;
namespace Code = tovan::ResultCode;

/// Commands posted as the game writes them, to the real server, and its answers read as the game reads them. A key
/// or an argument that one side spells its own way fails here.
struct CommandContract : ServerFixture {
    // Takes the command's name from the form's type and adds the form's arguments to the extra
    // variables, so a test never spells either of them. The extras carry marks that are not part
    // of a form, such as "offline".
    template <class Command>
    Value send(Player& who, const Command& form, Value::Map more = {})
    {
        Value variables(std::move(more));
        Form::AddArguments(variables, form.Arguments());
        return who.post(Command::COMMAND, variables.entries());
    }
    Value send(const auto& form, Value::Map more = {}) { return send(player, form, std::move(more)); }

    Player other{server->port(), clock, "other"};
};

TEST_F(CommandContract, TheUpTestLetsTheGameIn)
{
    // Uses a bare connection and no player, since this request has to work before there is any
    // account.
    const support::HttpReply reply =
        support::HttpConnection(server->port())
            .request("POST", std::string(tovan::ServerPath::ROOT) + tovan::UpTestScript::Path("1.2", "Android"));
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(tovan::UpTestScript::IsUp(reply.body)) << reply.body;
}

TEST_F(CommandContract, StartDataSayWhetherTheAccountIsNewAndTellTheServerTime)
{
    const Form::StartData form{"Brand|Model|14", "en"};
    const Value first = send(form);
    EXPECT_TRUE(Answer::StartData::IsGranted(Answer::ResultOf(first)));
    EXPECT_EQ(Answer::StartData::Read(first).isNewUser, true);
    EXPECT_EQ(Answer::StartData::Read(first).time, 1'800'000'000);

    // The same form as a new command finds the account that the first one made. Its time is one
    // second later although the test does not move the clock, because start times have to keep
    // rising.
    const Value again = send(form);
    EXPECT_TRUE(Answer::StartData::IsGranted(Answer::ResultOf(again)));
    EXPECT_EQ(Answer::StartData::Read(again).isNewUser, false);
    EXPECT_EQ(Answer::StartData::Read(again).time, 1'800'000'001);

    // The account is known but the hash is not the one it started with, which counts as expired.
    // The other player has never started, so its tick meets an unknown account and gets a reset
    // with a reason instead.
    player.hash = "fedcba9876543210fedcba9876543210";
    EXPECT_EQ(Answer::ResultOf(send(Form::Tick{"[]"})), Code::EXPIRED_HASH);
    const Value reset = send(other, Form::Tick{"[]"});
    EXPECT_EQ(Answer::ResultOf(reset), Code::RESETTING_CLIENT);
    EXPECT_EQ(reset[Answer::Reset::REASON], "an unknown account");
}

TEST_F(CommandContract, StartDataLoadAsTheServerKeepsTheAccount)
{
    // A new player's game, as the server makes it up.
    tovan::GameDataClass& game = player.game;
    // The game loads the answer just as it came, so a key that the two sides spell differently
    // would show as a wrong value below.
    game.Load(send(Form::StartData{"Brand|Model|14", "en"}));
    EXPECT_EQ(std::tuple(game.PremiumCurrency(), game.FishSlotCount(), game.PreferenceFlags(), game.UserCreatedTime()),
              std::tuple(5, 2, 3, 1'800'000'000));
    // Stops the test here if the list is empty, before its first entry is read.
    ASSERT_EQ(game.FishList().size(), 1u);
    EXPECT_EQ(game.CurrentPondFish(), game.FishList()[0]);
    EXPECT_FALSE(game.VendorIdMismatchReported());

    // Both values are tried, the false one after the true one, so a flag that merely stuck would
    // be noticed. Koi 2 is the current one because a fallback to the first koi in the list would
    // then fail.
    for (const bool reported : {true, false}) {
        server->putAccount(player.device, Value::Map{{"fishList", Value::List{koiText(1), koiText(2)}},
                                                     {"currentFishID", 2},
                                                     {"dp", 40},
                                                     {"vendorIdMismatchReported", reported}});
        // Clears what the previous load left, so that the values checked next can only come from
        // the new answer.
        game.ClearAllData(true);
        game.Load(send(Form::StartData{"Brand|Model|14", "en"}));
        EXPECT_EQ(game.VendorIdMismatchReported(), reported);
        EXPECT_EQ(game.DragonPoints(), 40);
        ASSERT_TRUE(game.CurrentPondFish());
        EXPECT_EQ(game.CurrentPondFish()->Fid(), 2);
    }
}

TEST_F(CommandContract, AFriendIsAddedListedWithTheScoreAndRemoved)
{
    startWith();
    startWith(other, Value::Map{{"socialId", "77"}, {"dp", 8}});

    // Nobody has the social id 78. The answer still names it, but has no uid, and that is how the
    // game tells a stranger from a player.
    const auto stranger = Answer::FriendAdded::Read(send(Form::FriendsUpdate{Form::AddFriend{"78"}}));
    ASSERT_TRUE(stranger);
    EXPECT_EQ(std::pair(stranger->uid, stranger->socialId), std::pair(std::optional<std::string>(), std::string("78")));
    const auto added = Answer::FriendAdded::Read(send(Form::FriendsUpdate{Form::AddFriend{"77"}}));
    // Both parts are needed: the uid is read without a further check from here on.
    ASSERT_TRUE(added && added->uid);
    EXPECT_EQ(added->socialId, "77");
    const auto listed = Answer::Friends::Read(player.post(tovan::ServerCommand::GET_SERVER_FRIENDS_DATA));
    ASSERT_TRUE(listed);
    // The score of 8 is the dp that the other player was started with.
    EXPECT_EQ(listed->friends, std::vector<Answer::Friends::Friend>({{*added->uid, "77", 8}}));

    const Value removed = send(Form::FriendsUpdate{Form::RemoveFriend{*added->uid}});
    EXPECT_EQ(Answer::ResultOf(removed), Code::OK);
    EXPECT_FALSE(Answer::FriendAdded::Read(removed)) << "the ids would make the game add the friend again";
    EXPECT_THAT(Answer::Friends::Read(player.post(tovan::ServerCommand::GET_SERVER_FRIENDS_DATA))->friends,
                testing::IsEmpty());
}

TEST_F(CommandContract, ARefusedGiftSaysWhetherTheKoiIsReleased)
{
    startWith({{"fishList", Value::List{koiText(1), koiText(2), koiText(3)}}});
    // The player has no friend 77, so both gifts are refused for the same reason. The first leaves
    // koi 2 in place, while the one marked offline releases koi 3.
    const auto kept = Answer::Gift::Read(send(Form::Gift{"77", 2}));
    EXPECT_EQ(std::pair(kept.result, kept.released), std::pair(std::string(Code::Gift::FRIEND_NOT_FOUND), false));
    const auto late = Answer::Gift::Read(send(Form::Gift{"77", 3}, {{"offline", ""}}));
    EXPECT_EQ(std::pair(late.result, late.released), std::pair(std::string(Code::Gift::FRIEND_NOT_FOUND), true));
    // Proves the release on the server: a second try with koi 3 no longer finds it.
    EXPECT_EQ(Answer::ResultOf(send(Form::Gift{"77", 3})), Code::Gift::KOI_NOT_FOUND);
}

TEST_F(CommandContract, APurchaseIsAnsweredWithItsTransactionItsProductAndWhyItWasRefused)
{
    startWith();
    const Form::Purchase purchase{"TestInAppPurchase",
                                  R"({"transactionId": "41", "identifier": "vessa.pearls.pouch", "quantity": 1})"};
    const auto paid = Answer::Purchase::Read(send(purchase));
    EXPECT_EQ(std::tuple(paid.result, paid.transactionId, paid.errorCode, paid.details),
              std::tuple(std::string(Code::OK), std::string("41"), std::nullopt, std::nullopt));
    ASSERT_TRUE(paid.productIndex);
    // Looks the product up in the game's own item data, so the index in the answer has to mean the
    // same item on both sides.
    EXPECT_EQ(player.data.ItemData().GetPearlsItemFromIdentifier("vessa.pearls.pouch")->index, *paid.productIndex);

    // Posted as a new command, not as a repeat of the last one, so it is judged afresh and
    // refused. The refusal still carries the transaction and the product, and adds an error code
    // and some details that the paid answer lacks.
    const auto again = Answer::Purchase::Read(send(purchase));
    EXPECT_EQ(std::tuple(again.result, again.transactionId, again.productIndex, again.errorCode),
              std::tuple(std::string(Code::Purchase::ALREADY_PAID.result), std::string("41"), paid.productIndex,
                         std::optional(Code::Purchase::ALREADY_PAID.errorCode)));
    EXPECT_THAT(again.details.value_or(""), testing::Not(testing::IsEmpty()));
}

TEST_F(CommandContract, TheSupportHistoryHoldsTheMessagesBothWaysAndTheAddressLastSent)
{
    startWith();
    // The long vowels check that text outside ASCII survives the way to the server and back.
    EXPECT_EQ(Answer::ResultOf(send(Form::SupportMessage{"me@pond.test", "Where is Kōyō?"})), Code::OK);
    // Sets the reply apart from the message by 60 seconds, which gives the two times expected
    // below.
    clock.advance(60);
    // The office works on the same folders as the running server, and the server has to see the
    // reply without a restart.
    Office(options.folders, clock, 1).replyToSupport(player.device, "Pattern 12.");

    const auto history = Answer::SupportHistory::Read(player.post(tovan::ServerCommand::GET_SUPPORT_HISTORY));
    EXPECT_EQ(history.email, "me@pond.test");
    using Message = Answer::SupportHistory::Message;
    EXPECT_EQ(history.messages,
              std::vector<Message>({{false, "Where is Kōyō?", 1'800'000'000}, {true, "Pattern 12.", 1'800'000'060}}));
}

TEST_F(CommandContract, TheOtherCommandsTakeTheirArgumentsAsTheGameSendsThem)
{
    // Any amount other than the 5 of a new account will do; it lets the last check tell a reset
    // account from an untouched one.
    startWith({{"pc", 400}});
    const Form::ErrorReport report{.name = "Player",
                                   .error = "the error",
                                   .lastSent = "sent last",
                                   .previousSent = "sent before",
                                   .lastReceived = "received last",
                                   .screenshot = "",
                                   .inputTrace = "",
                                   .previousReceived = "received before"};
    EXPECT_EQ(Answer::ResultOf(send(report)), Code::OK);
    // Reads the table directly, since the answer says no more than that the report was accepted.
    const auto stored = Database(options.folders.home / "accounts.sqlite").run("SELECT report FROM errors");
    ASSERT_EQ(stored.size(), 1u);
    // The stored names differ from the form's: what was received is kept as lastAnswer and
    // previousAnswer. The player's name and the two empty fields do not appear in the report.
    EXPECT_EQ(core::parseJson(stored[0][0]), Value(Value::Map{{"error", "the error"},
                                                              {"lastSent", "sent last"},
                                                              {"previousSent", "sent before"},
                                                              {"lastAnswer", "received last"},
                                                              {"previousAnswer", "received before"}}));

    EXPECT_EQ(Answer::ResultOf(send(Form::UserPermissions{true})), Code::OK);
    EXPECT_EQ(Answer::ResultOf(send(Form::Feeds{"post 1", "story 2"})), Code::OK);

    // The reset takes effect on the account at once, and the start data after it show the 5 of a
    // new player in place of 400.
    EXPECT_EQ(Answer::ResultOf(send(Form::ResetAccount{})), Code::OK);
    EXPECT_EQ(send(Form::StartData{"Brand|Model|14", "en"})["pc"].toInt(), 5) << "the account is new";
}

} // namespace
} // namespace server
