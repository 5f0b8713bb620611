#pragma once

#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/model/KoiLook.h"

// The kinds of notification panel.

namespace tovan {

struct Achievement;

/// Leads to the egg that became ready last, or to the egg list once that egg is gone.
class InfoPanelEggReadyClass final : public InfoPanelClass {
public:
    explicit InfoPanelEggReadyClass(InfoPanelControllerClass& controller);

    int ReadyEggId() const { return _readyEggId; }
    void SetReadyEggId(int id) { _readyEggId = id; }

private:
    void DelayedTouchHandler() override;

    int _readyEggId = -1;
};

/// No partner comes while the egg list is full. Leads to that list.
class InfoPanelEggsListFullClass final : public InfoPanelClass {
public:
    explicit InfoPanelEggsListFullClass(InfoPanelControllerClass& controller);

private:
    void DelayedTouchHandler() override;
};

/// Tells of a `GameDataClass::CollectionEvent`, and leads to the colours of that half of the pattern's collection.
class InfoPanelCollectionAlertClass final : public InfoPanelClass {
public:
    static constexpr bool IsUnique = false;

    InfoPanelCollectionAlertClass(InfoPanelControllerClass& controller, int event, int pattern, int spotColour,
                                  int baseColour);

    int PatternIndex() const { return _look.pattern; }
    bool Rare() const { return _look.spot >= KoiLook::COMMON_SPOTS; }

private:
    void DelayedTouchHandler() override;

    KoiLook _look;
};

/// Leads to the inbox, where a friend's gift waits.
class InfoPanelNewGiftClass final : public InfoPanelClass {
public:
    explicit InfoPanelNewGiftClass(InfoPanelControllerClass& controller);

private:
    void DelayedTouchHandler() override;
};

/// Sends the koi to the symbol at which its crafted portal opens.
class InfoPanelExpandPondClass final : public InfoPanelClass {
public:
    static constexpr bool IsFishSpecific = true;

    explicit InfoPanelExpandPondClass(InfoPanelControllerClass& controller);

private:
    void DelayedTouchHandler() override;
};

/// Invites the player to rate the game or to write to its support.
class InfoPanelPlayerFeedbackClass final : public InfoPanelClass {
public:
    explicit InfoPanelPlayerFeedbackClass(InfoPanelControllerClass& controller);

private:
    void DelayedTouchHandler() override;
};

/// Leads to the koi's details, where its new ability points are spent.
class InfoPanelLevelUpClass final : public InfoPanelClass {
public:
    static constexpr bool IsFishSpecific = true;

    explicit InfoPanelLevelUpClass(InfoPanelControllerClass& controller);

private:
    void DelayedTouchHandler() override;
};

/// Plays a video that is rewarded with pearls.
class InfoPanelIncentivisedAdsClass final : public InfoPanelClass {
public:
    explicit InfoPanelIncentivisedAdsClass(InfoPanelControllerClass& controller);

private:
    void DelayedTouchHandler() override;
};

/// Names an award that was just won, and leads to the awards.
class InfoPanelNewAchievementClass final : public InfoPanelClass {
public:
    static constexpr bool IsUnique = false;

    InfoPanelNewAchievementClass(InfoPanelControllerClass& controller, int index, const Achievement& award);

private:
    void DelayedTouchHandler() override;
};

} // namespace tovan
