/*
 * Keeps the sign-in, achievements, steps and scores in one value that is loaded at construction
 * and written back when it changes. Sign-in, sign-out and the overlays run as delayed steps, so
 * they use the state as it is when the step runs. Unlocks, steps and scores go through raise() at
 * once, which ignores them while nobody is signed in. The outcome of a sign-in is dispatched as an
 * event, not returned.
 */
#include "platform/services/local/LocalGameServices.h"

#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/services/local/LocalContent.h"
#include "platform/services/local/LocalTexts.h"
#include "platform/services/local/SystemPopUp.h"

#include <fmt/format.h>

namespace services {

namespace {

std::string gameServicesTitle()
{
    return localText("Local game services", "IDS_LOCAL_GAME_SERVICES_TITLE");
}

std::string keptHere()
{
    return "\n\n" + localText("Achievements and scores are kept\non your computer.", "IDS_LOCAL_GAME_SERVICES_NOTE");
}

core::Path stateFile()
{
    return host::Device::current().settings().home / "game-services.json";
}

void noteGameServices(std::string_view request, std::string_view id = {}, double number = 0)
{
    host::Device::current().outbox().write("gameServices",
                                           core::Value::Map{{"request", request}, {"id", id}, {"number", number}});
}

} // namespace

LocalGameServices::LocalGameServices() : _state(readKept(stateFile())) {}

void LocalGameServices::signIn()
{
    noteGameServices("signIn");
    // Somebody already signed in gets SIGNED_IN again without a question, and without a look at
    // the network.
    later([this] { isSignedIn() ? setSignedIn(true) : ask(); });
}

void LocalGameServices::signOut()
{
    noteGameServices("signOut");
    later([this] { setSignedIn(false); });
}

std::string LocalGameServices::playerName() const
{
    return host::Device::current().settings().text("socialName", "My Pond");
}

void LocalGameServices::showAchievements()
{
    noteGameServices("showAchievements");
    later([this] {
        const core::Value catalogue = readLocalData("GameServicesData.json")["achievements"];
        std::vector<std::string> names;
        // The position also forms the text id, so the fifth entry uses IDS_ACHIEVEMENT_NAME_4.
        // Reordering the catalogue without the texts would mix up the names.
        for (std::size_t position = 0; position < catalogue.items().size(); ++position) {
            const core::Value& achievement = catalogue[position];
            // An id counts as unlocked by being in the table, whatever its number.
            if (_state["achievements"].has(achievement["googlePlayGamesID"].toText()))
                names.push_back(
                    localText(achievement["displayName"].toText(), fmt::format("IDS_ACHIEVEMENT_NAME_{}", position)));
        }
        const std::string unlocked =
            localText("{0:unlocked} of {1:total} achievements unlocked", "IDS_LOCAL_ACHIEVEMENTS_UNLOCKED",
                      {fmt::format("{}", names.size()), fmt::format("{}", catalogue.size())});
        showSystemNotice(gameServicesTitle(), fmt::format("{}{}{}{}", unlocked, names.empty() ? "" : "\n\n",
                                                          core::join(names, " · "), keptHere()));
    });
}

void LocalGameServices::unlockAchievement(const std::string& id)
{
    // The first unlock stores a 1; a repeat finds 1 <= 1 and writes nothing.
    raise("achievements", id, 1);
}

void LocalGameServices::incrementAchievement(const std::string& id, int steps)
{
    // The new total is formed here, because raise() compares totals and not steps: 3 kept and 2
    // new pass on 5. Steps of 0 or less change nothing.
    raise("steps", id, _state["steps"][id].toNumber() + steps);
}

void LocalGameServices::showLeaderboard(const std::string& id)
{
    noteGameServices("showLeaderboard", id);
    later([this, id] {
        showSystemNotice(gameServicesTitle(), localText("Best score of {0:name}: {1:score}", "IDS_LOCAL_BEST_SCORE",
                                                        {playerName(), _state["scores"][id].toText("0")}) +
                                                  keptHere());
    });
}

void LocalGameServices::submitScore(const std::string& leaderboardId, double score)
{
    raise("scores", leaderboardId, score);
}

void LocalGameServices::ask()
{
    const auto fail = [this](const char* reason) { dispatch(SIGN_IN_FAILED, false, std::string(reason)); };
    if (!host::Device::current().http().isOnline())
        fail("There is no network.");
    else
        showSystemQuestion(gameServicesTitle(),
                           localText("Sign in as {0:name}?", "IDS_LOCAL_SIGN_IN_QUESTION", {playerName()}) + keptHere(),
                           {localText("Sign in", "IDS_LOCAL_SIGN_IN"), {*this, [this] { setSignedIn(true); }}},
                           {localText("Cancel", "IDS_CANCEL"), {*this, [fail] { fail("The player declined."); }}});
}

void LocalGameServices::setSignedIn(bool signedIn)
{
    // The state changes before the event goes out, so a listener that asks isSignedIn() gets the
    // new answer.
    _state.set("signedIn", signedIn);
    keep(stateFile(), _state);
    dispatch(signedIn ? SIGNED_IN : SIGNED_OUT);
}

void LocalGameServices::raise(std::string_view table, const std::string& id, double number)
{
    // Noted before the check, so the outbox also shows requests that are then ignored.
    noteGameServices(table, id, number);
    core::Value numbers = _state[table];
    // Only a higher number is kept: after a score of 500, a 400 or another 500 leaves the file
    // alone.
    if (!isSignedIn() || number <= numbers[id].toNumber())
        return;
    numbers.set(id, number);
    // The changed table has to be put back, since numbers is a value of its own and not a
    // reference into _state.
    _state.set(table, std::move(numbers));
    keep(stateFile(), _state);
}

void LocalGameServices::later(std::function<void()> step)
{
    core::Scheduler::current().callLater({*this, std::move(step)}, ANSWER_DELAY_MS);
}

} // namespace services
