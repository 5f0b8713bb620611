#pragma once

#include "tovan/ui/PopupBaseClass.h"

namespace lib {
class ArmatureInstance;
}

namespace tovan {

/// Thanks the player for watching a video whose pearls have been credited, and asks whether to offer another later.
class PopupVideoAdWatchedClass final : public PopupBaseClass {
public:
    explicit PopupVideoAdWatchedClass(int pearlsEarned);
    ~PopupVideoAdWatchedClass() override;

private:
    void initialize() override;
    void InitialiseTitleLabel() override;
    void InitialisePearl();
    void InitialiseQuestion();
    void Answer(bool wantsAnother);
    void onDispose() override;

    int _pearlsEarned;
    std::unique_ptr<lib::ArmatureInstance> _rays;
};

} // namespace tovan
