#pragma once

#include "tovan/screens/social/ScreenGiftingBaseClass.h"

namespace tovan {

class GeneticsClass;
class ServerResponseEvent;

/// Gives the koi in the game state's `Context` to a friend, and tells the player what the server made of it.
class ScreenGiftingKoiClass final : public ScreenGiftingBaseClass {
public:
    ScreenGiftingKoiClass();

private:
    void initializeHandler() override;
    void onDispose() override;
    void AddKoiDisplay();

    void GiftToFriend(const std::string& socialId) override;
    void OnAnswer(const ServerResponseEvent& answer);
    void GiveUpWaiting();
    void OnTimeout();
    void EndWait();
    void PartWithKoi(std::string message);
    void CompleteGifting();

    std::shared_ptr<GeneticsClass> _koi;
    bool _wasInPond = false;
    /// Active while a gift is under way.
    scene::Tween _timeout;
};

} // namespace tovan
