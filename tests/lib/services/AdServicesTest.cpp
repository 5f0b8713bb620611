/*
 * Plays video, banner and interstitial ads on a stage with simulated time and checks what the game
 * hears and sees of them. A provider's service is made by the manager, and an ad can be shown only
 * after time has passed for it to load.
 */
#include "lib/services/advertisements/AdServiceManagerClass.h"
#include "platform/services/Services.h"
#include "platform/services/local/LocalVideoAds.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

namespace lib {
namespace {

using AdEvent = AdServiceAdEventClass;
using Service = AdServiceInterfaceClass;
using testing::ElementsAre;

struct AdServices : testing::Test, support::UiStage {
    services::Services services;
    AdServiceManagerClass manager;
};

TEST_F(AdServices, OnlyAVideoWatchedBeyondFourFifthsIsCompleted)
{
    Service& service =
        *manager.CreateAdService(Service::AD_PROVIDER_VUNGLE, core::Value::Map{{Service::IOS_APP_ID, "a"}});
    support::EventLog log;
    log.watch(service, {AdEvent::AD_LOADED, AdEvent::AD_STARTED, AdEvent::AD_VIEWED, AdEvent::AD_VIEW_COMPLETED,
                        AdEvent::AD_FINISHED});
    AdServiceAdVideoClass& video = *service.CreateAdVideo();

    // The shares lie just below and just above 0.8 of the length, and beyond the end.
    for (const auto& [share, verdict] :
         {std::pair{0.79, "AD_VIEWED"}, {0.81, "AD_VIEW_COMPLETED"}, {1.1, "AD_VIEW_COMPLETED"}}) {
        // Holds in each round: a video that was shown is used up, and the next has to load first.
        EXPECT_FALSE(video.IsAdAvailable());
        run(6);
        video.Show();
        run(share * services::LocalVideoAds::LENGTH_SECONDS);
        key(host::Key::Back);
        step();
        EXPECT_THAT(log.take(), ElementsAre("AD_LOADED", "AD_STARTED", verdict, "AD_FINISHED"));
        EXPECT_TRUE(kit.popUps().shown().empty());
    }
}

TEST_F(AdServices, TheBannerShowsOnceReceivedAndAnInterstitialIsKeptReady)
{
    // The service starts without a network, and must recover by itself once there is one.
    device.http().setOnline(false);
    Service& service = *manager.CreateAdService(Service::AD_PROVIDER_ADMOB, {});
    run(3);
    device.http().setOnline(true);
    AdServiceAdBannerClass& banner = *service.CreateAdBanner("sheet");
    banner.Show();
    EXPECT_FALSE(banner.IsShown());

    run(2);
    banner.Show();
    EXPECT_TRUE(banner.IsShown());
    EXPECT_EQ(stage->childCount(), 1);
    service.DestroyAdBanner(banner);
    EXPECT_EQ(stage->childCount(), 0);

    for (int showing = 0; showing < 2; ++showing) {
        service.showPendingInterstitial();
        // The second call must not stack another ad on the one already open.
        service.showPendingInterstitial();
        EXPECT_EQ(kit.popUps().shown().size(), 1u);
        key(host::Key::Back);
        // Time for the next interstitial to load, which nobody has to ask for.
        run(2);
    }
}

} // namespace
} // namespace lib
