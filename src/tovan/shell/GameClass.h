#pragma once

#include "lib/controls/ControlOptions.h"
#include "platform/core/EventDispatcher.h"
#include "tovan/model/Settings.h"

#include <array>
#include <optional>

namespace armature {
class WorldClock;
}

namespace lib {
class AnalyticsServiceClass;
class AudioClass;
class PlatformInterfaceClass;
} // namespace lib

namespace ui {
class Alert;
}

namespace tovan {

class DataFiles;
class GameDataClass;
class GemRecipes;
class GeneticsClass;
class ModelHost;
class PondLink;
class PurchaseFlow;
class ServerInterfaceClass;
class SocialHookUp;
struct GameServicesCatalogue;
struct ItemCatalogue;
struct PearlOffer;
struct PondTuning;

namespace ShopRules {
class ClonePriceCache;
}

/// The game controller: the front through which everybody reaches the player's state, the shared services, the clocks
/// and the alerts. Each of its jobs is a class of its own behind it. The application owns the one instance.
class GameClass final : public core::EventDispatcher {
public:
    /// For tools that watch the game. An error carries an `ErrorReport`.
    static constexpr std::string_view EVENT_ERROR = "ErrorReported";
    static constexpr std::string_view EVENT_SERVER_RESET = "ServerReset";
    struct ErrorReport {
        std::string message;
        bool silent;
    };

    static inline GameClass* Obj = nullptr;

    static constexpr std::array<std::string_view, 6> ButtonSounds{"Qor_UI_Button_1", "Qor_UI_Button_2",
                                                                  "Qor_UI_Button_3", "Qor_UI_Button_4",
                                                                  "Qor_UI_Button_5", "Qor_UI_Button_6"};
    /// By gem colour.
    static constexpr std::array<std::string_view, 6> CraftingSounds{"Qor_SFX_Craft_1", "Qor_SFX_Craft_2",
                                                                    "Qor_SFX_Craft_3", "Qor_SFX_Craft_4",
                                                                    "Qor_SFX_Craft_5", "Qor_SFX_Craft_6"};
    static constexpr std::array<std::string_view, 5> BoundarySounds{
        "Qor_SFX_Boundary_1", "Qor_SFX_Boundary_2", "Qor_SFX_Boundary_3", "Qor_SFX_Boundary_4", "Qor_SFX_Boundary_5"};

    /// Makes the client platform, the game state, audio and analytics. The device details and the stage must exist.
    explicit GameClass(std::string serverAddress);
    ~GameClass() override;

    // Shared objects

    GameDataClass& GameData() const;
    /// What koi, eggs and the other records are made with.
    ModelHost& Host() const;
    ServerInterfaceClass& ServerPhp() const;
    PurchaseFlow& Purchases() const;
    /// Kept for as long as the app runs.
    ShopRules::ClonePriceCache& ClonePrices() const;
    SocialHookUp& Social() const;
    lib::AudioClass& Audio() const;
    lib::PlatformInterfaceClass& ClientPlatform() const;
    /// Null where the device has none.
    lib::AnalyticsServiceClass* Analytics() const;
    /// Runs on real time, for armatures in pop-ups and rows.
    armature::WorldClock& OutsidePondWorldClock() const;

    const DataFiles& Data() const;
    const PondTuning& PondData() const;
    const GemRecipes& GemsData() const;
    const ItemCatalogue& ItemData() const;
    const GameServicesCatalogue& GameServicesData() const;
    const std::vector<int>& SlotPriceList() const;
    const std::vector<std::vector<PearlOffer>>& GetItemDataPearls() const;

    // The pond

    /// Until the pond is attached, a link that leads nowhere.
    PondLink& Pond() const;
    void AttachPond(std::unique_ptr<PondLink> pond);
    bool IsPondCreated() const;

    // Alerts and errors. Without a title an alert has its type's own.

    using Title = std::optional<std::string>;
    static std::shared_ptr<ui::Alert> ShowAlert(std::string message, Title title, lib::AlertType type,
                                                const std::vector<lib::AlertButton>& buttons, lib::Icon icon = {},
                                                bool internationalText = false);
    static std::shared_ptr<ui::Alert> ShowAlertOk(std::string message, Title title, lib::AlertType type,
                                                  core::Callback<> onOk = {}, lib::Icon icon = {},
                                                  bool internationalText = false);
    static std::shared_ptr<ui::Alert> ShowAlertYesNo(std::string message, Title title, lib::AlertType type,
                                                     core::Callback<> onYes, core::Callback<> onNo = {},
                                                     lib::Icon icon = {}, bool internationalText = false);

    /// Reports the error. Unless it is silent, the game state is wiped before this returns and a reload is offered.
    static void HandleError(const std::string& message, bool silent = false);
    static void SessionExpired();
    static void ServerResettingClient();
    void ShowClientNeedsToBeUpdated();

    static std::string BuildInfo();
    static void OnBuildInfoLabelTriggered();
    void CheckCanAskForPlayerFeedback();
    void AskForPlayerFeedback();
    /// Opens the support pop-up, or says that there is no connection.
    void OpenSupport();

    // Start-up, reloading and the server

    /// Makes the server client and asks whether the server is up.
    void InitServerInterface();
    void AssetsLoadCompleteHandler();
    void GetGameStartData();
    bool IsNewUser() const;
    /// Reloads the game from the server.
    void RequestGameRefresh();
    /// Empties the game state, the outgoing queue and the snapshot.
    void ClearLocalCache();
    void ClearAndRefreshCache();
    /// Has the server replace the account by a new one, and opens the game with that.
    void ResetAccount();

    bool ServerIsOffline() const;
    bool UsingLiveServer() const;
    std::string RootURL() const;
    bool Permissions() const;
    void SetPermissions(bool granted);
    /// Tells the server of a story that the player has posted on the social network.
    void RegisterFeedsIveSent(std::string_view postId, std::string_view storyId);

    /// Sends the play so far at once. Offline, the answer is applied before this returns, and an error in it may wipe
    /// the game state: false then, and the caller goes no further.
    [[nodiscard]] bool CommunicationsTickHandler();

    // What the server decides

    /// Gives a `GameDataClass::CollectionEvent`.
    int AddNewFishToSlots(const std::shared_ptr<GeneticsClass>& koi);
    /// A completed collection is paid for once, however often it is told here.
    void DisplayFishCollectionEvent(int event, int pattern, int spotColour, int baseColour);
    void SpurnPartnerFor(int fid);
    void ProcessInboxData(std::string_view text);

    // Time

    /// Milliseconds of play: stands still while the game is paused or in the background.
    int GetCurrentTime() const;
    bool Paused() const;
    void SetPaused(bool paused);
    bool Deactivated() const;
    void SetDeactivated(bool deactivated);

    /// Unix seconds by the server's clock. "Game start" is when the start data were last processed.
    int ServerTimeNow() const;
    int ServerTimeAtGameStart() const;
    int ElapsedTimeInMillisecondsSinceGameStart() const;

    // The player's flags. A change is recorded in the current play session.

    bool FlagSound() const { return HasFlag(Settings::FLAG_SOUND); }
    void SetFlagSound(bool on) { SetFlag(on, Settings::FLAG_SOUND); }
    bool FlagMusic() const { return HasFlag(Settings::FLAG_MUSIC); }
    void SetFlagMusic(bool on) { SetFlag(on, Settings::FLAG_MUSIC); }
    bool FlagNewSupportMessages() const { return HasFlag(Settings::FLAG_SUPPORT_NEW); }
    void SetFlagNewSupportMessages(bool on) { SetFlag(on, Settings::FLAG_SUPPORT_NEW); }
    bool FlagAppRated() const { return HasFlag(Settings::FLAG_APP_RATED); }
    void SetFlagAppRated(bool on) { SetFlag(on, Settings::FLAG_APP_RATED); }
    bool FlagStarterPackBought() const { return HasFlag(Settings::FLAG_STARTER_PACK_BOUGHT); }
    void SetFlagStarterPackBought(bool on) { SetFlag(on, Settings::FLAG_STARTER_PACK_BOUGHT); }
    bool FlagPayingPlayer() const { return HasFlag(Settings::FLAG_PAYING_PLAYER); }
    void SetFlagPayingPlayer(bool on) { SetFlag(on, Settings::FLAG_PAYING_PLAYER); }

    /// A yes moves the schedule on, so ask last.
    bool TimeToShowInterstitial();
    /// A milestone of a first-time player. The label tells apart the ways to reach it; the service counts only views,
    /// so it is not sent.
    void AnalyticsTrackFTUE(std::string_view milestone, std::string_view label = {});

private:
    struct Jobs;

    bool HasFlag(int flag) const;
    void SetFlag(bool on, int flag);
    void InitialiseClientPlatform();
    void InitialiseAnalytics();
    void OnStageDeactivated();
    void OnStageActivated();

    std::unique_ptr<Jobs> _jobs;
};

} // namespace tovan
