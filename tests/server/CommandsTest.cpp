/*
 * Plays whole conversations against a running server and checks what happens to commands that are
 * repeated, late, out of order, refused or interrupted. A player keeps a hash and the number of
 * its next command; post sends a new command, repeat and resend send an old one again, and the
 * tests compare the answers with the stored account. Several tests restart the server, change its
 * database or use the office beside it, so state has to be right on disk and not just in memory.
 * Account files are covered at the end.
 */
#include "server/Office.h"
#include "server/ServerFixture.h"

#include <fcntl.h>
#include <unistd.h>

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Commands : ServerFixture {
    // The quantity of 9 must not multiply what is paid; the sums in AReceiptPaysOnce hold without
    // it.
    static Value::Map testReceipt(int transactionId, std::string_view product)
    {
        return {{"var4", "TestInAppPurchase"},
                {"var5",
                 core::toJson(Value::Map{{"transactionId", transactionId}, {"identifier", product}, {"quantity", 9}})}};
    }
    // The record is JSON, encoded as Base64 and then placed with a signature in a second JSON
    // object. Order ids that begin with LOCAL. pass while test purchases are on; a plain one such
    // as 4711 is refused as unverified.
    static Value::Map billingReceipt(std::string_view orderId)
    {
        const std::string record = core::toJson(Value::Map{{"orderId", orderId}, {"productId", "vessa.pearls.pouch"}});
        return {
            {"var4", "GooglePlayInAppPurchase"},
            {"var5", core::toJson(Value::Map{{"receipt", lib::Base64::encode(record, false)}, {"signature", "s"}})}};
    }
    // Opens a connection of its own to the server's file, so a test can read or change rows while
    // the server runs.
    Database database() { return Database(options.folders.home / "accounts.sqlite"); }
    /// An account file's friend list, of those social ids.
    static Value friendsWith(std::initializer_list<std::string_view> socialIds)
    {
        // The id "77" becomes a profile with the Uid "u77", which belongs to no account. That is
        // enough for gifts, since they name the friend by social id.
        Value::List profiles;
        for (const std::string_view socialId : socialIds)
            profiles.push_back(Value::Map{{"Uid", fmt::format("u{}", socialId)}, {"PlatformId", socialId}});
        return profiles;
    }

    // The device id holds a quote, SQL text, a path and an accented letter, so tests that start
    // this player also depend on the id being handled as plain data.
    Player other{server->port(), clock, "'); DROP TABLE accounts; -- /../é"};
};

TEST_F(Commands, ARepeatedCommandGetsTheSameAnswerEvenAfterARestart)
{
    // Chances of 1 leave nothing to luck.
    setOdds(R"({"partnerChance": 1, "treasureChance": 1})");
    startWith({{"pc", 50}});
    player.eat(1, 3);
    const Value answer = player.buy(10, "NKO|0");
    const Value after = account();
    // The same request again must bring the stored answer and not run the purchase a second time.
    EXPECT_EQ(player.repeat(), answer);
    restart();
    // Thirty days pass, so the stored answer may not expire with time either.
    clock.advance(30 * 86400);
    EXPECT_EQ(player.repeat(), answer);
    EXPECT_EQ(account(), after);
    // The repeats used up no number: the next new command is still the one the server expects.
    EXPECT_EQ(player.post("CommunicationsTick", {{"var4", "[]"}})["result"], "ok");
}

TEST_F(Commands, OnlyTheNextCommandOfTheLatestClientCounts)
{
    // Without start data before it, a command has no conversation to belong to.
    EXPECT_EQ(player.post("CommunicationsTick", {{"var4", "[]"}})["result"], "serverResettingClient");
    const int firstTime = player.start()["t"].toInt();
    EXPECT_GT(player.start()["t"].toInt(), firstTime);
    // Starts afresh for both slips, because a refused command may leave the conversation unusable.
    // With +1 the purchase skips a number. With -1 it takes the number of the tick just sent, and
    // must get a reset and not the tick's stored answer.
    for (const int slip : {+1, -1}) {
        player.start();
        player.tick();
        player.seq += slip;
        EXPECT_EQ(player.buy(3, "BSP")["result"], "serverResettingClient");
    }

    player.start();
    // The same device with another hash is a second client of one account. Its start takes the
    // conversation over, and the first client can then neither buy nor reset.
    other.device = player.device;
    other.hash = "another";
    EXPECT_EQ(other.start()["result"], "ok");
    EXPECT_EQ(player.buy(3, "BSP")["result"], "ok_expiredHash");
    EXPECT_EQ(player.post("ResetAccount", {{"var4", "###"}})["result"], "ok_expiredHash");
    // A new account has 5, so neither the refused purchases nor the refused reset had any effect.
    EXPECT_EQ(account()["pc"], 5);

    // Writing an account back ends its conversation even if nothing in it differs, and the client
    // is told the reason.
    server->putAccount(player.device, account());
    EXPECT_EQ(other.tick()["reason"], "an account replaced by an operator");
}

TEST_F(Commands, ACopyOfStartDataRewindsNothing)
{
    startWith({{"pc", 100}});
    // Keeps the exact request, number included, so that it can arrive again later as a delayed
    // copy would.
    const Player::Request startData = player.lastRequest();
    const Value firstAnswer = player.resend(startData);
    EXPECT_EQ(player.resend(startData), firstAnswer) << "a copy that arrives before the answer is read";

    player.eat(1, 3);
    const Value tickAnswer = player.buy(3, "BSP");
    const Player::Request tick = player.lastRequest();
    const Value after = account();
    ASSERT_EQ(after["pc"], 97);
    // The copy is answered, but it must not take the conversation back to its beginning: the
    // purchase's answer is still stored, and the account is unchanged.
    EXPECT_EQ(player.resend(startData)["result"], "ok");
    EXPECT_EQ(player.resend(tick), tickAnswer);
    EXPECT_EQ(account(), after);
    // The client's next number is still the right one after both copies.
    EXPECT_EQ(player.tick()["result"], "ok");
    player.expectInStep();

    // A client that lost its answers starts over behind the conversation, which renumbers it without going back.
    player.tick();
    const Player::Request lost = player.lastRequest();
    player.tick();
    const std::uint32_t next = player.seq;
    // If the next number is 12, this start goes out as 10, the number the lost tick had. The
    // answer gives 11, the last number the server has taken, and the client goes on with 12.
    player.seq -= 2;
    const Value renumbered = player.start();
    EXPECT_EQ(renumbered["seqReset"].toText(), std::to_string(next - 1));
    EXPECT_EQ(player.resend(player.lastRequest()), renumbered) << "a copy of start data that were renumbered";
    EXPECT_EQ(player.resend(startData)["seqReset"].toText(), std::to_string(next - 1))
        << "a copy that a game resumed from before the first answer waits for";
    player.seq = next;
    // The old tick now lies behind the conversation and is no longer the latest command, so it is
    // refused. That refusal does no harm to the conversation, as the tick after it shows.
    EXPECT_EQ(player.resend(lost)["reason"], "a command out of sequence");
    EXPECT_EQ(player.tick()["result"], "ok");
    player.expectInStep();
}

TEST_F(Commands, AConversationKeptBeforeItsStartWasRecordedTakesUpAClientBehindIt)
{
    startWith({{"pc", 100}});
    player.tick();
    player.tick();
    const std::uint32_t next = player.seq;
    // Takes the starting number out of the stored account, which leaves it as one saved without
    // that field.
    database().run("UPDATE accounts SET body = json_remove(body, '$.link.startSeq')");

    // Which start data began the conversation is not known, so a client behind it is renumbered, not left behind.
    player.seq -= 2;
    EXPECT_EQ(player.start()["seqReset"].toText(), std::to_string(next - 1));
    player.seq = next;
    // Carries on from the number in the answer. The price of 3 comes off once, from 100 to 97.
    EXPECT_EQ(player.buy(3, "BSP")["result"], "ok");
    EXPECT_EQ(account()["pc"], 97);
    player.expectInStep();
}

TEST_F(Commands, SequenceNumbersWrapAroundAndNoOtherIsTaken)
{
    // The largest number of 32 bits. Start data use it up, and the player's next number is 0.
    player.seq = 4'294'967'295U;
    startWith({{"pc", 100}});
    const Player::Request startData = player.lastRequest();
    ASSERT_EQ(player.seq, 0U);
    // This is one more than 32 bits can hold. Cut down to 32 bits it would be 0, exactly the
    // number expected next, so the status 400 shows that it is refused and not shortened. It is
    // sent over a bare connection because the player's own counter cannot hold it.
    const Value::Map tick{{"var1", player.device}, {"var3", player.hash}, {"var4", "[]"}, {"seq", "4294967296"}};
    EXPECT_EQ(support::HttpConnection(server->port()).command("CommunicationsTick", tick).status, 400);
    // The real 0 is still free, so the refused command did not use it up.
    EXPECT_EQ(player.buy(3, "BSP")["result"], "ok");

    // The conversation has passed 4294967295 too.
    const Player::Request purchase = player.lastRequest();
    // The old start has the number 4294967295 and the latest command has 0. A plain comparison
    // would take the old one for newer, yet the purchase must still be the command whose answer is
    // kept.
    player.resend(startData);
    EXPECT_EQ(player.resend(purchase)["result"], "ok");
    EXPECT_EQ(account()["pc"], 97);
}

TEST_F(Commands, AReceiptPaysOnce)
{
    player.start();
    other.start();
    const Value::Map starterPack = testReceipt(1, "vessa.pearls.starter");
    const Value answer = player.post("ProcessInAppPurchase", starterPack);
    // The receipt has the transaction id as a number, and the answer gives it back as text.
    EXPECT_EQ(std::tuple(answer["result"], answer["transactionId"], answer["productIndex"]),
              std::tuple("ok", "1", "5"));
    EXPECT_THAT(answer["inboxData"].toText(), testing::StartsWith("__69~"));
    EXPECT_EQ(player.repeat(), answer);
    EXPECT_EQ(player.post("ProcessInAppPurchase", billingReceipt("LOCAL.1"))["transactionId"], "LOCAL.1");

    // A transaction is spent for all accounts, not just for the one that it paid.
    EXPECT_EQ(other.post("ProcessInAppPurchase", starterPack)["result"], "ok_alreadyPaid");
    EXPECT_EQ(player.post("ProcessInAppPurchase", billingReceipt("4711"))["result"], "ok_unverified");
    EXPECT_EQ(player.post("ProcessInAppPurchase", testReceipt(2, ""))["result"], "ok_unknownProduct");
    // The reset empties the account but not the record of paid transactions, so the starter pack
    // cannot be had again this way.
    player.post("ResetAccount", {{"var4", "###"}});
    EXPECT_EQ(player.post("ProcessInAppPurchase", starterPack)["result"], "ok_alreadyPaid");
    EXPECT_EQ(std::pair(account()["pc"], server->getAccount(other.device)["pc"]), std::pair(Value(5), Value(5)));

    // Two more purchases with ids not used before, made while test purchases are still on.
    player.post("ProcessInAppPurchase", testReceipt(3, "vessa.pearls.starter"));
    player.post("ProcessInAppPurchase", billingReceipt("LOCAL.2"));
    // The restart brings the changed option into force. From here on both kinds of test receipt
    // are refused.
    options.testPurchases = false;
    restart();
    EXPECT_EQ(player.post("ProcessInAppPurchase", testReceipt(4, "vessa.pearls.chest"))["result"], "ok_unverified");
    EXPECT_EQ(player.post("ProcessInAppPurchase", billingReceipt("LOCAL.3"))["result"], "ok_unverified");
    // After the reset the account had the 5 and the flags 3 of a new one. The two purchases before
    // the restart add 20, 55 and the two further flags; the two refused after it add nothing.
    EXPECT_EQ(account()["pc"], 5 + 20 + 55);
    EXPECT_EQ(account()["flags"], 3 | 32 | 64);
}

TEST_F(Commands, ATransactionIdIsKeptAsItIsWritten)
{
    player.start();
    // Written as bare JSON numbers. The first two differ in the last of 30 digits, which a double
    // cannot hold, so read as doubles they would be one transaction and the second would be
    // refused. Likewise 1.50 must not come back as 1.5.
    for (const std::string id : {"123456789012345678901234567890", "123456789012345678901234567891", "1.50"}) {
        const Value::Map receipt{
            {"var4", "TestInAppPurchase"},
            {"var5", fmt::format(R"({{"transactionId": {}, "identifier": "vessa.pearls.pouch"}})", id)}};
        const Value answer = player.post("ProcessInAppPurchase", receipt);
        EXPECT_EQ(std::pair(answer["result"], answer["transactionId"]), std::pair(Value("ok"), Value(id)));
    }
    // An id of 1 is new beside 1.50, and the same id a second time is already paid.
    EXPECT_EQ(player.post("ProcessInAppPurchase", testReceipt(1, "vessa.pearls.pouch"))["transactionId"], "1");
    EXPECT_EQ(player.post("ProcessInAppPurchase", testReceipt(1, "vessa.pearls.pouch"))["result"], "ok_alreadyPaid");
}

TEST_F(Commands, AGiftMovesToAFriend)
{
    startWith({{"fishList", Value::List{koiText(1), koiText(2, {0, 3, 6})}}});
    startWith(other, Value::Map{{"dp", 8}});
    // The order matters: the other player has 77 before this one asks for it. The friend found
    // under 77 below has the score 8, the other player's dp, so the id still leads there.
    other.tick({"SET_FACEBOOK_ID|77"});
    player.tick({"SET_FACEBOOK_ID|a_b", "SET_FACEBOOK_ID|77"});

    EXPECT_EQ(player.post("UpdateServerFriendsData", {{"var5", "78"}, {"var6", "add"}})["friends_uid"],
              "no_match_found");
    const Value uid = player.post("UpdateServerFriendsData", {{"var5", "77"}, {"var6", "add"}})["friends_uid"];
    // Tells the game about the friend by hand, since the command above was posted directly.
    player.game.Friends().SaveFriendData(uid.toText(), "77", tovan::social_platform::FACEBOOK);
    EXPECT_EQ(core::parseJson(player.post("GetServerFriendsData")["friends"].toText())[0],
              Value(Value::Map{{"uid", uid}, {"fbid", "77"}, {"score", 8}}));

    EXPECT_EQ(player.gift("77", 2)["result"], "ok");
    // The gift is sent twice but must arrive once, which the single item in the other inbox
    // confirms.
    EXPECT_EQ(player.repeat()["result"], "ok");
    player.expectInStep();
    other.tick();
    ASSERT_EQ(other.game.Inbox().length(), 1);
    EXPECT_TRUE(other.game.Inbox().ItemAt(0)->IsFromFriend());
    other.claim(0);
    other.expectInStep();
    // The koi keeps its look on the way, and its gift count stands at 1.
    EXPECT_EQ(std::pair(other.game.GetFish(2)->Look(), other.game.GetFish(2)->GiftCount()),
              std::pair(KoiLook{0, 3, 6}, 1));

    // A friend is removed by uid, in var4, but added by social id, in var5.
    EXPECT_EQ(player.post("UpdateServerFriendsData", {{"var4", uid}, {"var6", "remove"}}),
              Value(Value::Map{{"result", "ok"}}));
    EXPECT_EQ(player.post("GetServerFriendsData")["friends"], "[]");
}

TEST_F(Commands, ARefusedGiftStaysUnlessItCameLate)
{
    // Koi 2, 3 and 4 are each set up to break a different rule for gifts, while koi 1 breaks none.
    // The friend list includes 78, which no account has, and the player's own id.
    startWith({{"socialId", "me"},
               {"friendsProfiles", friendsWith({"77", "78", "me"})},
               {"fishList", Value::List{koiText(1), koiText(2, {}, 0, 1), koiText(3, {}, 10'044), koiText(4, {5})}}});
    startWith(other, Value::Map{{"socialId", "77"}});
    server->putAccount("stranger", Value::Map{{"socialId", "79"}});
    const Value before = account();
    EXPECT_EQ(player.gift("78", 1)["result"], "ok_fail_friendNotFound");
    EXPECT_EQ(player.gift("me", 1)["result"], "ok_fail_friendNotFound");
    EXPECT_EQ(player.gift("79", 1)["result"], "ok_fail_friendNotFound") << "one who plays, but is no friend";
    EXPECT_EQ(server->getAccount("stranger")["inboxData"], "");
    EXPECT_EQ(player.gift("77", 2)["result"], "ok_fail_maxTimesFishCanBeGifted_exceeded");
    EXPECT_EQ(player.gift("77", 3)["result"], "ok_fail_maxLevelFishCanBeGifted_exceeded");
    EXPECT_EQ(player.gift("77", 4)["result"], "ok_pattern_locked");
    EXPECT_EQ(player.gift("77", 5)["result"], "ok_fail_koiNotFound");
    // Giving away the only koi is refused even when the gift is marked offline, so a player is
    // never left without one.
    EXPECT_EQ(other.gift("me", 1, {{"offline", ""}})["result"], "ok_fail_lastKoi");
    Office office(options.folders, clock, 1);
    // Eight prizes fill the friend's inbox, so that even koi 1, which breaks no rule, is refused.
    for (int prize = 0; prize < 8; ++prize)
        office.sendPrize(other.device, "70~1~1");
    EXPECT_EQ(player.gift("77", 1)["result"], "ok_inbox_full");
    // None of the refusals so far has changed the giver's account.
    EXPECT_EQ(account(), before);

    // Three refused gifts in different positions. Koi 2 goes because its gift is marked offline.
    // Koi 3 goes because its gift, though unmarked, follows an offline tick. Koi 4 stays, because
    // an ordinary tick came before its gift.
    player.gift("77", 2, {{"offline", ""}});
    player.tick({}, {{"offline", ""}});
    player.gift("77", 3);
    player.tick();
    player.gift("77", 4);
    player.start();
    EXPECT_TRUE(player.game.GetFish(1) && !player.game.GetFish(2) && !player.game.GetFish(3) && player.game.GetFish(4));
}

TEST_F(Commands, ANeighbourAnswersAGiftWithAnother)
{
    options.neighbours = true;
    // Restarted twice, so that the test also covers a start that finds what the first one with
    // neighbours left behind.
    restart();
    restart();
    startWith({{"fishList", Value::List{koiText(1), koiText(2, {5})}}});
    EXPECT_EQ(player.post("UpdateServerFriendsData", {{"var5", "1008"}, {"var6", "add"}})["friends_uid"],
              "no_match_found");
    const Value uid = player.post("UpdateServerFriendsData", {{"var5", "1001"}, {"var6", "add"}})["friends_uid"];
    EXPECT_THAT(player.post("GetServerFriendsData")["friends"].toText(), HasSubstr("\"score\":64"));
    // A koi with this look is refused as pattern locked when it goes to a player in the test
    // above, but a neighbour takes it.
    EXPECT_EQ(player.gift("1001", 2)["result"], "ok");
    // The return gift is there at the next tick and names the neighbour by uid and social id.
    EXPECT_THAT(player.tick()["inboxData"].toText(), testing::StartsWith(uid.toText() + "_1001_5~"));
}

TEST_F(Commands, WhenStorageFailsHalfWayNothingIsKeptAndTheCommandCanBeRepeated)
{
    startWith({{"friendsProfiles", friendsWith({"77"})}, {"fishList", Value::List{koiText(1), koiText(2)}}});
    startWith(other, Value::Map{{"socialId", "77"}});
    Database file = database();
    // Fails on the giver's row alone, so the friend's row can still be written. FAIL in SQLite
    // does not undo earlier changes by itself, so the empty inbox shows that the server took the
    // whole gift back.
    file.run("CREATE TRIGGER broken BEFORE UPDATE ON accounts WHEN old.device = 'device' BEGIN SELECT RAISE(FAIL, "
             "'disk'); END");
    EXPECT_EQ(player.gift("77", 2)["result"], "ok_databaseOffline");
    EXPECT_EQ(server->getAccount(other.device)["inboxData"], "");

    file.run("DROP TRIGGER broken");
    // The failed answer must not be stored as the command's result. With the trigger gone, the
    // same request is carried out: the gift arrives and one koi is left.
    EXPECT_EQ(player.repeat()["result"], "ok");
    EXPECT_NE(server->getAccount(other.device)["inboxData"], "");
    EXPECT_EQ(account()["fishList"].size(), 1u);
}

TEST_F(Commands, AFailureIsStillAnsweredWhenStandardErrorCannotBeWritten)
{
    startWith({{"friendsProfiles", friendsWith({"77"})}, {"fishList", Value::List{koiText(1), koiText(2)}}});
    startWith(other, Value::Map{{"socialId", "77"}});
    // Has no condition, so an update of any account fails.
    database().run("CREATE TRIGGER broken BEFORE UPDATE ON accounts BEGIN SELECT RAISE(FAIL, 'disk'); END");

    // As when the log goes to a full disk. The report of the failure used to end the process.
    std::fflush(stderr);
    // Keeps a second handle on the real standard error, to be put back afterwards.
    const int kept = dup(STDERR_FILENO);
    // Linux refuses every write to this device as if the disk were full.
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    // Checked before the redirection, so that leaving the test here does not leave standard error
    // changed.
    ASSERT_GE(full, 0);
    dup2(full, STDERR_FILENO);
    const Value answer = player.gift("77", 2);
    // Put back before the answer is checked, so that nothing between the two calls can end the
    // test early.
    dup2(kept, STDERR_FILENO);
    close(full);
    close(kept);
    EXPECT_EQ(answer["result"], "ok_databaseOffline");
}

TEST_F(Commands, ASupportReplyRaisesTheFlagUntilItIsRead)
{
    const auto encoded = [](std::string_view text) { return lib::Base64::encode(text, true); };
    player.start();
    player.post("SendSupportMessage", {{"var4", encoded("me@example.org")}, {"var5", encoded("Where is Kōyō?")}});
    Office(options.folders, clock, 1).replyToSupport(player.device, "Pattern 12.");
    // The client sends 2 and gets 6, which is 2 with 4 added: the server sets that bit while a
    // reply waits, whatever the client says.
    EXPECT_EQ(player.tick({"SET_USER_FLAGS|2"})["flags"], "6");

    const Value history = player.post("GetSupportHistory");
    const Value rows = core::parseJson(history["data"].toText());
    EXPECT_EQ(history["email"], encoded("me@example.org"));
    EXPECT_EQ(std::tuple(rows[0]["admin"], rows[0]["text"], rows[1]["admin"]),
              std::tuple(0, encoded("Where is Kōyō?"), 1));
    // Reading the history has cleared the bit. The client still sends 6, and the server answers 2,
    // so an old value from the client cannot raise it again.
    EXPECT_EQ(player.tick({"SET_USER_FLAGS|6"})["flags"], "2");
}

TEST_F(Commands, ErrorReportsAreMaskedAndCapped)
{
    // A hash that does not look like one, so masking has to know the player's own value and not
    // just the shape of long hexadecimal text.
    player.hash = "shortHash";
    player.start();
    for (int report = 0; report < 25; ++report)
        player.post("ReportError",
                    {{"var5", "koi lost by me@example.org in shortHash, ffffffffffffffffffffffffffffffff"},
                     {"var6", "/ProcessInAppPurchase.php?var3=oldHash&var5=%7Bsigned%7D&seq=4"},
                     {"var7", "/SendSupportMessage.php?var4=bWVAeA%3D%3D"},
                     {"var8", "result=ok&email=bWVAeA"}});
    const auto reports = database().run("SELECT report FROM errors");
    // Of 25 reports 20 are kept.
    ASSERT_EQ(reports.size(), 20u);
    // Masking must leave what helps to find the error: the message itself and the command's
    // number.
    EXPECT_THAT(reports[0][0], testing::AllOf(HasSubstr("koi lost by"), HasSubstr("seq=4")));
    // These stood in plain words, in command variables, in percent encoding and in an answer, and
    // must be gone from all of them.
    for (const char* secret : {"example", "shortHash", "ffff", "oldHash", "signed", "bWVAeA"})
        EXPECT_THAT(reports[0][0], Not(HasSubstr(secret)));
}

TEST_F(Commands, AnAccountFileRoundTripsAndABadOneChangesNothing)
{
    startWith({{"dp", 3}, {"names", Value::Map{{"1", "Mochi"}}}, {"eggs", Value::List{eggOf(4, {}, 100)}}});
    EXPECT_EQ(player.koi().DisplayName(), "Mochi");
    EXPECT_EQ(player.game.Eggs().GetEgg(4)->ClientSecondsRemainingUntilHatch(), 199);
    // Recipes that have since lost rows leave a koi's text with more than its level has.
    std::string moreRows = koiText(1);
    // Adds two rows just before the last separator of the koi's text. Such a koi is longer than
    // needed but must still be accepted.
    moreRows.insert(moreRows.rfind('~'), "^0-0^1-0");
    EXPECT_NO_THROW(server->putAccount("another", Value::Map{{"fishList", Value::List{moreRows}}}));
    const Value file = account();
    // An account written back just as it was read has to be accepted.
    server->putAccount(player.device, file);

    // One broken rule at a time: no map, text for a number, no koi, a koi cut short, the same koi
    // twice, more koi than slots, an egg with fields missing, separators or markup inside a koi's
    // text, a negative value, and a social id of 65 characters.
    for (const Value& bad : Value::List{"text", Value::Map{{"pc", "many"}}, Value::Map{{"fishList", Value::List{}}},
                                        Value::Map{{"fishList", Value::List{"1~2"}}},
                                        Value::Map{{"fishList", Value::List{koiText(1), koiText(1)}}},
                                        Value::Map{{"fishSlots", 1}, {"fishList", Value::List{koiText(1), koiText(2)}}},
                                        Value::Map{{"eggs", Value::List{Value::Map{{"egid", 1}}}}},
                                        Value::Map{{"fishList", Value::List{koiText(1) + "_x|y"}}},
                                        Value::Map{{"fishList", Value::List{"1~<b>" + koiText(1).substr(3)}}},
                                        Value::Map{{"fishList", Value::List{koiText(1, {}, -450)}}},
                                        Value::Map{{"socialId", std::string(65, '7')}}})
        EXPECT_THROW(server->putAccount(player.device, bad), std::runtime_error) << core::toJson(bad);
    // Holds for the round trip and for all the refused files together: not even part of a bad one
    // was stored.
    EXPECT_EQ(account(), file);
}

TEST_F(Commands, AnAccountFileGivesNoNameThatAPlayerCouldNotGive)
{
    // Sixteen characters of four bytes each are the most that the rename field takes.
    std::string longest;
    // The letter takes four bytes in UTF-8, so the name is 64 bytes long. A limit counted in bytes
    // below that would refuse a name that the game allows.
    for (int letter = 0; letter < 16; ++letter)
        longest += "\U0001F41F";
    startWith({{"names", Value::Map{{"1", longest}}}});
    EXPECT_EQ(player.koi().DisplayName(), longest);

    // Catches the error by hand because its text matters: it has to say which koi has the bad
    // name.
    try {
        server->putAccount(player.device, Value::Map{{"fishList", Value::List{koiText(1), koiText(7)}},
                                                     {"names", Value::Map{{"7", std::string(10'000, 'a')}}}});
        ADD_FAILURE() << "the name was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("koi 7"));
    }
    // The refused file had no name for koi 1, so the old name shows that the names were not
    // replaced.
    EXPECT_EQ(account()["names"], (Value::Map{{"1", longest}}));
}

} // namespace
} // namespace server
