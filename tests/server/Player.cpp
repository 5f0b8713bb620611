/*
 * Plays a game client against the server in tests: it changes a local game model, sends the
 * matching commands over HTTP and folds the answers back into the model. Requests go through post,
 * which stores command and variables in shared fields before send, so that the same request can go
 * out again. A test calls start first, since that loads the koi that the play methods work on.
 * Eating and crafting change only the local model and its session until tick delivers them.
 * expectInStep then loads the server's state afresh and compares it with the local one.
 */
#include "server/Player.h"

#include "platform/core/Json.h"
#include "tovan/model/protocol/CommandForm.h"
#include "tovan/model/protocol/ServerCommand.h"
#include "tovan/model/protocol/SessionAction.h"
#include "tovan/model/protocol/SessionRecord.h"
#include "tovan/model/protocol/TickField.h"

#include <gtest/gtest.h>

namespace server {

using core::Value;
namespace Action = tovan::SessionAction;
namespace Field = tovan::TickField;

namespace {

/// Without what only one of the two sides keeps up.
std::string comparable(const tovan::GameDataClass& game)
{
    // This writes to the live koi, not to copies. Both sides get the same stamp, so a differing
    // update time can't fail the comparison.
    for (const auto& koi : game.FishList())
        koi->SetSVR_lastUpdate("1");
    Value state = game.ToStartData();
    state.erase("currentFishID");
    return core::toJson(state);
}

/// The sessions as they go out, with the texts added to the last one's actions as they stand. The game's session has
/// no way to write an action by hand, so a test that sends one does it here, at the server's door.
std::string withActions(const std::string& sessions, const std::vector<std::string>& texts)
{
    if (texts.empty())
        return sessions;
    // There must be at least one session here, as the texts go into the last one. The earlier
    // sessions keep their content.
    Value::List list = core::parseJson(sessions).items();
    tovan::SessionRecord last = tovan::SessionRecord::Read(list.at(list.size() - 1));
    last.actions.insert(last.actions.end(), texts.begin(), texts.end());
    list.back() = last.Value();
    return core::toJson(list);
}

} // namespace

Player::Player(int port, core::ManualClock& clock, std::string device) : device(std::move(device)), _clock(clock)
{
    reconnect(port);
}

int Player::ElapsedTimeInMillisecondsSinceGameStart() const
{
    // With a start at 100 s and the clock at 102 s this gives 2000.
    return core::toInt((_clock.unixSeconds() - _startedAt) * 1000);
}

void Player::reconnect(int port)
{
    // Replaces the connection but leaves seq and the stored request alone, so repeat also works
    // over the new connection.
    _connection.emplace(port);
}

void Player::rebaseClock()
{
    _startedAt = _clock.unixSeconds();
    serverStart = core::toInt(_startedAt);
    game.Sessions().Load({});
    // Comes after the new base is set, so that the session starts on the new count.
    koi().StartNewSession();
}

Value Player::post(std::string_view command, Value::Map variables)
{
    _lastCommand = command;
    _lastVariables = std::move(variables);
    _lastVariables.set("var1", device);
    _lastVariables.set("var2", "Android");
    _lastVariables.set("var3", hash);
    // Only queued commands use up a number: from 0, two queued posts go out as 0 and 1, even with
    // an unqueued one between them.
    if (tovan::ServerCommand::IsQueued(command))
        _lastVariables.set("seq", std::to_string(seq++));
    return send();
}

Value Player::repeat()
{
    // The stored seq stays as it was, so the server gets the same number a second time.
    _lastVariables.set("offline", "");
    return send();
}

Value Player::resend(const Request& request)
{
    // The resent request becomes the stored one, so a later repeat sends this one.
    _lastCommand = request.command;
    _lastVariables = request.variables;
    return send();
}

Value Player::send()
{
    const support::HttpReply reply = _connection->command(_lastCommand, _lastVariables);
    EXPECT_EQ(reply.status, 200) << reply.body;
    EXPECT_TRUE(reply.body.starts_with("result=")) << reply.body;
    Value answer = core::decodeForm(reply.body);
    EXPECT_EQ(answer["seq"], _lastVariables["seq"]);
    return answer;
}

Value Player::start()
{
    const tovan::CommandForm::StartData form{"Brand|Model|14", "en"};
    Value arguments = Value::Map();
    tovan::CommandForm::AddArguments(arguments, form.Arguments());
    Value answer = post(form.COMMAND, arguments.entries());
    // The start time comes from the answer, but elapsed time is measured on the test's own clock
    // from this moment.
    serverStart = answer["t"].toInt();
    _startedAt = _clock.unixSeconds();
    game.ClearAllData(true);
    game.Load(answer);
    koi().StartNewSession();
    return answer;
}

void Player::expectInStep()
{
    // Must be taken before start, which clears the local game and loads the server's state over
    // it.
    const std::string shown = comparable(game);
    start();
    EXPECT_EQ(comparable(game), shown);
    EXPECT_EQ(errors, std::vector<std::string>());
}

void Player::eat(int prey, int count)
{
    // The prey must exist even when count is 0, because the lookup is dereferenced before the
    // loop.
    const tovan::PreyKind& kind = *data.PondData().FindPrey(prey);
    while (count-- > 0) {
        _clock.advance(1);
        const int level = koi().Level();
        koi().Session()->Eat(prey);
        koi().GainXp(kind.xp);
        // A level gained fills the energy to the koi's full stat instead of adding the prey's
        // energy. The level is read before GainXp to notice this.
        koi().SetEnergy(koi().Level() > level ? koi().EnergyStat() : koi().Energy() + kind.energy);
        if (koi().Level() > level)
            koi().StartNewSession();
    }
}

void Player::craftPortal()
{
    tovan::GemProgressDataClass& gems = koi().Gems();
    for (int row = 0; row < gems.length(); ++row) {
        // The id is held at 1 or more because eat looks up its prey even when none remain to be
        // eaten.
        for (const bool first : {true, false})
            if (gems.Rows()[row].first.type == tovan::RecipeItem::Prey)
                eat(std::max(gems.ItemIDForRow(row, first), 1),
                    gems.CountPreysRemaining(gems.ItemIDForRow(row, first)));
        // Each craft is both recorded in the session for the server and done locally, or the two
        // sides would drift apart.
        while (!gems.IsRowCompleted(row) && gems.CanCraftRow(row)) {
            game.CurrentSession()->AddAction(Action::Craft{row});
            gems.CraftGem(row);
        }
    }
    ASSERT_TRUE(gems.PortalCrafted()) << gems.toString();
}

Value Player::tick(const std::vector<std::string>& actions, Value::Map moreVariables)
{
    // Called for its effect: withActions needs a session to add the texts to.
    if (!actions.empty())
        game.CurrentSession();
    _clock.advance(1);
    game.Sessions().CloseLatestSession();
    moreVariables.emplace_back("var4", withActions(game.Sessions().SendAll(), actions));
    Value answer = post(tovan::ServerCommand::COMMUNICATIONS_TICK, moreVariables);
    if (answer["result"] == "ok")
        apply(answer);
    // Applying the answer may leave no current koi, and koi() below dereferences it. The first in
    // the list steps in, so the list must not be empty.
    if (!game.CurrentPondFish())
        game.SetCurrentPondFish(game.FishList().at(0));
    koi().StartNewSession();
    return answer;
}

Value Player::buy(int price, const std::string& item)
{
    // Comes off before the answer is known and whatever it says. A price of 0 leaves the local
    // balance alone.
    game.AddPremiumCurrency(-price);
    return tick({fmt::format("{}|{}", Action::BUY, item)});
}

Value Player::claim(int inboxIndex)
{
    return tick({Action::Write(Action::ClaimInboxItem{game.Inbox().Items().at(inboxIndex)->ToString()})});
}

Value Player::gift(const std::string& socialId, int fid, Value::Map moreVariables)
{
    moreVariables.insert(moreVariables.end(), {{"var4", socialId}, {"var5", fid}});
    Value answer = post(tovan::ServerCommand::SEND_GIFT_REQUEST, moreVariables);
    // The koi leaves the local slots only once the server has agreed. This answer doesn't pass
    // through apply.
    if (const auto gone = game.GetFish(fid); gone && answer["result"] == "ok")
        game.RemoveFishFromSlots(*gone);
    return answer;
}

void Player::apply(const Value& answer)
{
    // Read as the game reads it: a field that the game could not read fails here.
    const auto read = [&answer]<class Kind>(const Kind&) -> decltype(Kind::Read({})) {
        // An absent field is normal and skips its step below. One that is present but unreadable
        // fails the test and is then skipped too.
        if (!answer.has(Kind::KEY))
            return std::nullopt;
        auto field = Kind::Read(answer[Kind::KEY].toText());
        EXPECT_TRUE(field) << Kind::KEY << "=" << answer[Kind::KEY].toText();
        return field;
    };
    for (const std::string& id : read(Field::Sessions{}).value_or(Field::Sessions{}).ids)
        game.Sessions().Acknowledge(id);
    if (const auto inbox = read(Field::InboxData{}))
        game.Inbox().FromString(inbox->inbox);
    if (const auto egg = read(Field::Mate{}))
        game.Eggs().AddEggToList(
            std::make_shared<tovan::EggDataClass>(*this, egg->egid, egg->triggerKoi, egg->partnerKoi, egg->created));
    if (const auto hatched = read(Field::Egg{})) {
        // The egg goes before its koi arrives, and after the step above has added any new egg from
        // the same answer.
        game.Eggs().DeleteEgg(hatched->egid);
        receiveKoi(hatched->koi);
    }
    if (const auto bought = read(Field::BoughtFish{}); bought && bought->IsToSlots())
        receiveKoi(bought->koi);
    if (const auto claimed = read(Field::ClaimFish{}); claimed && claimed->IsToSlots())
        receiveKoi(claimed->koi);
    // Runs after the arrivals, so the gems can belong to a koi delivered in this answer. The fid
    // must be known locally.
    if (const auto gems = read(Field::Gems{}))
        game.GetFish(gems->fid)->SetSVR_gems(gems->gems);
    if (const auto awards = read(Field::Achievements{}))
        game.Achievements().AddNewlyUnlockedAchievements(awards->bits);
}

void Player::receiveKoi(const std::string& koiText)
{
    const auto arrival = tovan::GeneticsClass::MakeFromString(*this, koiText);
    EXPECT_TRUE(game.AddFishToSlots(arrival)) << "delivered to full slots";
    // Has to be asked before the koi is registered, as registering changes the collection that the
    // question is about.
    const bool completes = game.WillCompleteCollectionWithFish(*arrival);
    game.RegisterFishInCollection(*arrival);
    if (completes)
        game.RewardCompletedCollection(arrival->SkinPatternIndex(), arrival->Look().IsRare());
}

} // namespace server
