#include "platform/services/local/LocalGameServices.h"

#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/services/local/LocalContent.h"
#include "platform/services/local/SystemPopUp.h"

#include <fmt/format.h>

namespace services {

namespace {

constexpr const char* GAME_SERVICES_TITLE = "Local game services";
constexpr const char* KEPT_HERE = "\n\nAchievements and scores are kept\non your computer.";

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
        for (const core::Value& achievement : catalogue.items())
            if (_state["achievements"].has(achievement["googlePlayGamesID"].toText()))
                names.push_back(achievement["displayName"].toText());
        showSystemNotice(GAME_SERVICES_TITLE,
                         fmt::format("{} of {} achievements unlocked{}{}{}", names.size(), catalogue.size(),
                                     names.empty() ? "" : "\n\n", core::join(names, " · "), KEPT_HERE));
    });
}

void LocalGameServices::unlockAchievement(const std::string& id)
{
    raise("achievements", id, 1);
}

void LocalGameServices::incrementAchievement(const std::string& id, int steps)
{
    raise("steps", id, _state["steps"][id].toNumber() + steps);
}

void LocalGameServices::showLeaderboard(const std::string& id)
{
    noteGameServices("showLeaderboard", id);
    later([this, id] {
        showSystemNotice(GAME_SERVICES_TITLE, fmt::format("Best score of {}: {}{}", playerName(),
                                                          _state["scores"][id].toText("0"), KEPT_HERE));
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
        showSystemQuestion(GAME_SERVICES_TITLE, fmt::format("Sign in as {}?{}", playerName(), KEPT_HERE),
                           {"Sign in", {*this, [this] { setSignedIn(true); }}},
                           {"Cancel", {*this, [fail] { fail("The player declined."); }}});
}

void LocalGameServices::setSignedIn(bool signedIn)
{
    _state.set("signedIn", signedIn);
    keep(stateFile(), _state);
    dispatch(signedIn ? SIGNED_IN : SIGNED_OUT);
}

void LocalGameServices::raise(std::string_view table, const std::string& id, double number)
{
    noteGameServices(table, id, number);
    core::Value numbers = _state[table];
    if (!isSignedIn() || number <= numbers[id].toNumber())
        return;
    numbers.set(id, number);
    _state.set(table, std::move(numbers));
    keep(stateFile(), _state);
}

void LocalGameServices::later(std::function<void()> step)
{
    core::Scheduler::current().callLater({*this, std::move(step)}, ANSWER_DELAY_MS);
}

} // namespace services
