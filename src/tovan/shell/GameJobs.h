/*
 * Holds the controller's state and services as members that are wired to each other by their
 * initialisers. They are constructed from top to bottom and destroyed in reverse, so moving a line
 * can hand a job a reference to something not yet built.
 */
#pragma once

#include "lib/audio/AudioClass.h"
#include "lib/platforms/PlatformInterfaceClass.h"
#include "lib/services/analytics/AnalyticsServiceClass.h"
#include "platform/armature/WorldClock.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/ShopRules.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/screens/shop/GameAdsClass.h"
#include "tovan/screens/social/GameFriendsClass.h"
#include "tovan/screens/social/GameSocialClass.h"
#include "tovan/screens/social/LateGiftAnswers.h"
#include "tovan/shell/CommunicationsTick.h"
#include "tovan/shell/DataFileLoader.h"
#include "tovan/shell/ErrorPath.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/GameClock.h"
#include "tovan/shell/GameModelHost.h"
#include "tovan/shell/GameServerHost.h"
#include "tovan/shell/InterstitialPacing.h"
#include "tovan/shell/LocalSnapshot.h"
#include "tovan/shell/PlayerFeedback.h"
#include "tovan/shell/PondLink.h"
#include "tovan/shell/PurchaseFlow.h"
#include "tovan/shell/SocialHookUp.h"
#include "tovan/shell/StartUp.h"
#include "tovan/shell/TickAnswer.h"

namespace tovan {

/// All that the controller owns, each after what it uses. Only the controller's own sources include this.
struct GameClass::Jobs {
    // These first two are filled by position in the controller's constructor, so they must stay
    // first.
    GameClass& game;
    std::string serverAddress;

    // Null until the jobs exist, because the platform's hooks need the social job further down.
    std::unique_ptr<lib::PlatformInterfaceClass> clientPlatform;
    std::unique_ptr<lib::AnalyticsServiceClass> analytics;
    lib::AudioClass audio{HandleError};
    armature::WorldClock outsidePondWorldClock;

    GameClock clock;
    DataFileLoader dataFiles;
    // The controller's pointer to the jobs is not set yet while they are built, so a job's
    // constructor may keep this reference but must not call getters through it.
    CommunicationsTick tick{game};
    GameModelHost modelHost{game, tick};
    GameDataClass gameData{modelHost};
    GameServerHost serverHost{game, serverAddress};
    ServerInterfaceClass server{serverHost};

    LocalSnapshot snapshot{game, clock};
    StartUp startUp{game, clock, dataFiles, snapshot};
    TickAnswer tickAnswer{game};
    ErrorPath errors{game};
    PlayerFeedback feedback{game};
    PurchaseFlow purchases{game, dataFiles};
    ShopRules::ClonePriceCache clonePrices;
    SocialHookUp social{game};
    GameSocialClass gameServicesScreens;
    GameFriendsClass friends;
    LateGiftAnswers lateGiftAnswers;
    GameAdsClass ads;
    InterstitialPacing interstitials;
    bool permissions = false;

    PondLink noPond;
    // Last, so that it would go first in any case; the controller's destructor resets it earlier
    // still, while Obj is set.
    std::unique_ptr<PondLink> pond;
};

} // namespace tovan
