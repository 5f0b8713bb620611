/*
 * Pins the stored and wire texts of session actions and tick fields, in both directions. The
 * action tests write a typed action, compare it with a literal text, read that text back and
 * compare again. The field tests pass each field through RoundTrip, which gives both the encoded
 * form and what Read makes of the raw text. The remaining tests fix the edges: which texts are
 * refused outright, which are read with a part unset, and which tolerate extra parts. A failure
 * here means that texts already saved or sent would no longer be understood.
 */
#include "platform/core/Form.h"
#include "tovan/model/protocol/SessionAction.h"
#include "tovan/model/protocol/TickField.h"

#include <gmock/gmock.h>

#include <set>

namespace tovan {
namespace {

namespace Action = SessionAction;
namespace Field = TickField;

// The texts below are what stored snapshots, account files and the server's replay hold, so they are spelt out here
// rather than made from the names.

TEST(SessionActionText, EachActionIsWrittenAsStoredSessionsHaveItAndReadsBackTheSame)
{
    // Twenty rows stand for eighteen kinds: BuyItem appears with two items, and Craft both with a
    // row alone and with a row and a second number, which are joined by a caret as in 0^3.
    const std::pair<Action::Action, std::string_view> cases[] = {
        {Action::Mate{12}, "MATE|12"},
        {Action::Spurn{-1}, "SPURN|-1"},
        {Action::Hatch{3}, "HATCH|3"},
        {Action::ReleaseEgg{4}, "NUKE_EGG|4"},
        {Action::ReleaseKoi{5}, "NUKE_FISH|5"},
        {Action::Rename{6, "TW9jaGk"}, "CHANGE_NAME|6|TW9jaGk"},
        {Action::BuyItem{"SLT"}, "BUY|SLT"},
        {Action::BuyItem{"XAG"}, "BUY|XAG"},
        {Action::BuyHatchNow{7, 15}, "BUY|HCH|7|15"},
        {Action::BuyRandomKoi{"CRK", 51}, "BUY|CRK|51"},
        {Action::BuyClone{"CLR", {7, 1, 5}}, "BUY|CLR|7|1|5"},
        {Action::Craft{2}, "CRAFT|2"},
        {Action::Craft{0, 3}, "CRAFT|0^3"},
        {Action::OpenPortal{}, "OPEN_PORTAL"},
        {Action::OpenTreasure{1, 9, 104, 1700000000}, "OPEN_TREASURE|1^9^104^1700000000"},
        {Action::SetUserFlags{353}, "SET_USER_FLAGS|353"},
        {Action::SetFacebookId{"10150"}, "SET_FACEBOOK_ID|10150"},
        {Action::ClaimInboxItem{"friend_77_0~1~2_1717243200"}, "CLAIM_INBOX_ITEM|friend_77_0~1~2_1717243200"},
        {Action::DeclineInboxItem{"_ORV_0~1~2_1717243200"}, "NUKE_INBOX_ITEM|_ORV_0~1~2_1717243200"},
        {Action::ClaimVideoReward{"freePearls"}, "CLAIM_INCENTIVISED_REWARD|freePearls"},
    };
    // Holds variant indices, so the repeated kinds count once and the size can be compared with
    // the number of alternatives after the loop.
    std::set<std::size_t> kinds;
    for (const auto& [action, text] : cases) {
        kinds.insert(action.index());
        EXPECT_EQ(Action::Write(action), text);
        // Reading starts from the literal and not from what Write gave, so a matching mistake in
        // both directions can't pass.
        const auto read = Action::Read(text);
        // An assertion rather than an expectation, because the lines after it dereference the
        // result.
        ASSERT_TRUE(read) << text;
        // Several kinds share the verb BUY, so equal text alone would not prove that the right
        // alternative was chosen.
        EXPECT_EQ(read->index(), action.index()) << text;
        EXPECT_EQ(Action::Write(*read), text);
        // For OPEN_PORTAL there is no bar: find gives npos and substr then keeps the whole text,
        // which is the verb.
        EXPECT_EQ(Action::Verb(*read), text.substr(0, text.find('|')));
    }
    // A new alternative in the variant makes this fail until a row for it is added above.
    EXPECT_EQ(kinds.size(), std::variant_size_v<Action::Action>) << "an action without its text here";
}

TEST(SessionActionText, WhatTheServerMustJudgeReadsAsSuch)
{
    // An unknown verb and an empty text both give no action at all.
    EXPECT_FALSE(Action::Read("WIN|1"));
    EXPECT_FALSE(Action::Read(""));
    // A malformed or negative row does not reject the action: it is still a Craft, with its row
    // unset, so the caller can answer it as one.
    EXPECT_FALSE(std::get<Action::Craft>(*Action::Read("CRAFT|x")).row);
    EXPECT_FALSE(std::get<Action::Craft>(*Action::Read("CRAFT|-1")).row);
    // Flags must be plain digits; 1e3 is neither 1000 nor 1.
    EXPECT_FALSE(std::get<Action::SetUserFlags>(*Action::Read("SET_USER_FLAGS|1e3")).flags);
    // A number beyond the range of int would wrap round or be cut to fit, so the action is not read at all.
    for (const char* text : {"NUKE_FISH|4294967299", "CHANGE_NAME|4294967297|QQ==", "BUY|HCH|1|1e300",
                             "CRAFT|0^4294967297", "OPEN_TREASURE|1^9^104^-2147483649"})
        EXPECT_FALSE(Action::Read(text)) << text;
    // Both ends of the int range are still accepted; one step further, -2147483649, is among the
    // refused texts above.
    EXPECT_EQ(std::get<Action::OpenTreasure>(*Action::Read("OPEN_TREASURE|1^9^-2147483648^2147483647")).time,
              2147483647);
    // A purchase takes its form from its item; what is missing reads as 0.
    EXPECT_EQ(std::get<Action::BuyItem>(*Action::Read("BUY|XP1|4")).item, "XP1");
    EXPECT_EQ(std::get<Action::BuyHatchNow>(*Action::Read("BUY|HCH|2")).price, 0);
    EXPECT_EQ(std::get<Action::BuyRandomKoi>(*Action::Read("BUY|NKO")).pattern, 0);
    EXPECT_EQ(Action::PurchasedItem(Action::BuyHatchNow{1, 2}), "HCH");
    // An action that buys nothing has an empty item, so callers need not check the kind first.
    EXPECT_EQ(Action::PurchasedItem(Action::Hatch{1}), "");
}

/// The field as it goes over the wire, and as the game reads it back.
template <class Kind>
auto RoundTrip(const Kind& field)
{
    // The text handed to Read is taken from the value before encoding, so it still has its bars
    // and carets unescaped. Read gives an optional, which the callers dereference.
    core::Value answer;
    Field::Set(answer, field);
    const std::string text = answer[Kind::KEY].toText();
    return std::pair(core::encodeForm(answer), Kind::Read(text));
}

TEST(TickFieldText, EachFieldIsWrittenAsTheServerAnswersAndReadsBackTheSame)
{
    // A koi's text is full of tildes and carets but has no bar, so it stays one part when a field
    // is split at its bars.
    const std::string koi = "2~0~1~2~2^8^2~1^9^1~0^10^0~3^7^3~0~100~0~1700000000~1-0^0-0~0";

    const auto [sessions, readSessions] = RoundTrip(Field::Sessions{{"1500000000^62000", "1500000000^90000"}});
    // The ids are joined by a tilde, which the form leaves alone, while the caret within each id
    // is escaped as %5E.
    EXPECT_EQ(sessions, "sessions=1500000000%5E62000~1500000000%5E90000");
    EXPECT_EQ(readSessions->ids, (std::vector<std::string>{"1500000000^62000", "1500000000^90000"}));

    const auto [flags, readFlags] = RoundTrip(Field::Flags{68});
    EXPECT_EQ(flags, "flags=68");
    EXPECT_EQ(readFlags->flags, 68);

    const auto [inbox, readInbox] = RoundTrip(Field::InboxData{"_ORV_x_1"});
    EXPECT_EQ(inbox, "inboxData=_ORV_x_1");
    EXPECT_EQ(readInbox->inbox, "_ORV_x_1");

    for (const auto& offer : {koi, std::string("PossibleMissingSpurn"), std::string("EggSlotsFull")}) {
        const auto [partner, readPartner] = RoundTrip(Field::Partner{offer, 2});
        // Decoding the form first lets the expected text be written with plain bars and carets.
        EXPECT_EQ(core::decodeForm(partner)["partner"], offer + "|2");
        EXPECT_EQ(std::tuple(readPartner->offer, readPartner->fid), std::tuple(offer, 2));
    }
    EXPECT_EQ(Field::Partner::POSSIBLE_MISSING_SPURN, "PossibleMissingSpurn");
    EXPECT_EQ(Field::Partner::EGG_SLOTS_FULL, "EggSlotsFull");

    // The partner differs from the trigger only in its first character, 0 for 2, so swapping the
    // two would show in the text.
    const auto [mate, readMate] =
        RoundTrip(Field::Mate{.created = 1700000000, .egid = 4, .triggerKoi = koi, .partnerKoi = "0" + koi.substr(1)});
    // The leading 1 is the number of eggs, which the field above leaves at its default.
    EXPECT_EQ(core::decodeForm(mate)["MATE"], "1|1700000000|4|" + koi + "|0" + koi.substr(1));
    EXPECT_EQ(std::tuple(readMate->eggs, readMate->created, readMate->egid, readMate->triggerKoi),
              std::tuple(1, 1700000000, 4, koi));

    const auto [egg, readEgg] = RoundTrip(Field::Egg{4, koi});
    EXPECT_EQ(core::decodeForm(egg)["EGG"], "4|" + koi);
    EXPECT_EQ(std::tuple(readEgg->egid, readEgg->koi), std::tuple(4, koi));

    const auto [treasure, readTreasure] = RoundTrip(Field::Treasure{2, 9, 104});
    EXPECT_EQ(treasure, "treasure=2%7C9%7C104");
    EXPECT_EQ(std::tuple(readTreasure->fid, readTreasure->seed, readTreasure->type, readTreasure->starting),
              std::tuple(2, 9, 104, false));
    // The pond's own first offer is known by its mark, wherever it stands, and not by its numbers.
    EXPECT_EQ(core::decodeForm(RoundTrip(Field::STARTING_TREASURE).first)["treasure"], "1|1|2|startingTreasure");
    // The mark is found in the fifth part here, behind an unrelated x.
    EXPECT_TRUE(Field::Treasure::Read("3|8|2|x|startingTreasure")->starting);
    EXPECT_FALSE(Field::Treasure::Read("1|1|2")->starting);
    // Sameness compares the numbers and ignores the mark: this offer is not a starting one, yet it
    // matches.
    EXPECT_TRUE(Field::Treasure::Read("1|1|2")->IsSameOffer(Field::STARTING_TREASURE));

    const auto [bought, readBought] = RoundTrip(Field::BoughtFish{{"SLOTS", koi}});
    EXPECT_EQ(core::decodeForm(bought)["BOUGHT_FISH"], "SLOTS|" + koi);
    EXPECT_TRUE(readBought->IsToSlots());
    EXPECT_EQ(readBought->koi, koi);

    const auto [claimed, readClaimed] = RoundTrip(Field::ClaimFish{{"SLOTS", koi}});
    EXPECT_EQ(core::decodeForm(claimed)["CLAIM_FISH"], "SLOTS|" + koi);
    EXPECT_TRUE(readClaimed->IsToSlots());
    const auto [failed, readFailed] = RoundTrip(Field::ClaimFish{{"failed", ""}});
    // With an empty koi the bar is dropped as well, so a failed claim is the bare word.
    EXPECT_EQ(failed, "CLAIM_FISH=failed");
    EXPECT_EQ(readFailed->destination, Field::ClaimFish::FAILED);

    const auto [gems, readGems] = RoundTrip(Field::Gems{2, "2-0^0-0"});
    EXPECT_EQ(core::decodeForm(gems)["GEMS"], "2|2-0^0-0");
    EXPECT_EQ(std::tuple(readGems->fid, readGems->gems), std::tuple(2, std::string("2-0^0-0")));

    const auto [awards, readAwards] = RoundTrip(Field::Achievements{32});
    EXPECT_EQ(awards, "achievements=32");
    EXPECT_EQ(readAwards->bits, 32);
}

TEST(TickFieldText, AFieldWithoutThePartsItNeedsReadsAsNone)
{
    EXPECT_FALSE(Field::Partner::Read("EggSlotsFull"));
    EXPECT_FALSE(Field::Mate::Read("1|2|3"));
    // Five parts are there, but the fourth, the trigger koi, is empty, and that counts as missing.
    EXPECT_FALSE(Field::Mate::Read("1|2|3||x"));
    EXPECT_FALSE(Field::Egg::Read("3"));
    EXPECT_FALSE(Field::Treasure::Read("1|5"));
    EXPECT_FALSE(Field::Gems::Read("1"));
    // A delivery needs exactly two parts: three are refused just as one is.
    EXPECT_FALSE(Field::BoughtFish::Read("SLOTS|a|b"));
    EXPECT_FALSE(Field::BoughtFish::Read("SLOTS"));
}

TEST(TickFieldText, ADeliveryKeepsAnEmptyKoiAndAClaimItsFirstTwoParts)
{
    // The trailing bar makes the difference: it gives a second, empty part, where SLOTS alone is
    // refused.
    EXPECT_EQ(Field::BoughtFish::Read("SLOTS|")->koi, "");
    // The same text is refused as a delivery; a claim drops the b.
    const auto claimed = Field::ClaimFish::Read("SLOTS|a|b");
    EXPECT_EQ(std::tuple(claimed->destination, claimed->koi), std::tuple("SLOTS", "a"));
}

} // namespace
} // namespace tovan
