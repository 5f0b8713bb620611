#pragma once

#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// The base of a screen on which the player chooses a friend to give something to. It names the gift and lists the
/// friends, and leaves room between the two for a picture.
class ScreenGiftingBaseClass : public ScreenBasePanelClass {
protected:
    ScreenGiftingBaseClass() { _enableBackgroundCaustics = true; }

    void initializeHandler() override;
    virtual void GiftToFriend(const std::string& socialId) = 0;

    // Set before `initializeHandler`.
    std::string _giftName;
    std::string _chooseFriendText;

private:
    void OnAction(const core::Event& event);
};

} // namespace tovan
