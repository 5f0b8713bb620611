/*
 * Passes sign-in, achievements and scores to the device's game services and keeps the connected
 * state in step with them. `Connect` and `Disconnect` only make the request; the state changes
 * when the service's events arrive, through the listeners that `Initialise` sets. After each
 * return to the app a delayed check compares the stored state with the service's own.
 */
#include "lib/social/GooglePlayGamesClass.h"

#include "platform/core/Numbers.h"
#include "platform/host/Device.h"
#include "platform/services/Services.h"

namespace lib {

namespace {

/// The service needs a moment after the app's return to notice a sign-out made elsewhere.
constexpr double SIGN_IN_CHECK_DELAY_MS = 500;

} // namespace

GooglePlayGamesClass::GooglePlayGamesClass(Hooks hooks)
    : SocialPlatformInterfaceClass(GOOGLE_PLAY_GAMES, "Google Play Games", "p", std::move(hooks))
{
}

void GooglePlayGamesClass::Initialise(const LoadingParameters&)
{
    using services::GameServices;
    _service = services::Services::current().gameServices;
    // Leaving here also skips the foreground listener, so without a service no check is ever
    // scheduled.
    if (!_service)
        return;

    // The player is built from a name and an icon alone, so the person's id stays at its default.
    _service->listen(GameServices::SIGNED_IN, *this, [this] {
        BecomeConnected({.name = _service->playerName(), .pictureUrl = _service->playerIconUrl()});
    });
    _service->listen(GameServices::SIGN_IN_FAILED, *this, [this](const core::Event& event) {
        Log("Sign-in failed: " + event.data<std::string>());
        BecomeDisconnected(SocialEventClass::SOCIAL_PLATFORM_CONNECTION_FAILED, SocialEventClass::ERROR_GENERIC);
    });
    _service->listen(GameServices::SIGNED_OUT, *this,
                     [this] { BecomeDisconnected(SocialEventClass::SOCIAL_PLATFORM_DISCONNECTED); });
    host::Device::current().listen(host::Device::FOREGROUND, *this, [this] {
        _signInCheck.startOnce(SIGN_IN_CHECK_DELAY_MS, {*this, &GooglePlayGamesClass::CheckStillSignedIn});
    });
}

void GooglePlayGamesClass::Connect()
{
    if (_service)
        _service->signIn();
}

void GooglePlayGamesClass::Disconnect()
{
    if (_service)
        _service->signOut();
}

void GooglePlayGamesClass::ShowPlatformAchievementsUI()
{
    if (_service)
        _service->showAchievements();
}

void GooglePlayGamesClass::UnlockAchievement(const std::string& id)
{
    if (_service)
        _service->unlockAchievement(id);
}

void GooglePlayGamesClass::UpdateAchievementProgress(const std::string& id, double progress)
{
    // The service takes whole steps here, so the progress is converted to an integer, while
    // `submitScore` receives the score unconverted.
    if (_service)
        _service->incrementAchievement(id, core::toInt(progress));
}

void GooglePlayGamesClass::ShowPlatformLeaderboardsUI(const std::string& id)
{
    if (_service)
        _service->showLeaderboard(id);
}

void GooglePlayGamesClass::UpdateLeaderboardScore(const std::string& id, double score)
{
    if (_service)
        _service->submitScore(id, score);
}

// `Connected` is the remembered state and `Authenticated` asks the service. They differ after a
// sign-out that raised no event; if the event did arrive, the platform is already disconnected and
// nothing is announced twice.
void GooglePlayGamesClass::CheckStillSignedIn()
{
    if (Connected() && !Authenticated())
        BecomeDisconnected(SocialEventClass::SOCIAL_PLATFORM_DISCONNECTED);
}

} // namespace lib
