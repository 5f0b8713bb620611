#pragma once

#include "platform/scene/Tween.h"

namespace tovan {

class GeneticsClass;
class ScreenPondClass;

/// A koi's visit to the pond: its entry, which clears away all that the last koi left and furnishes the pond anew, the
/// pauses while other screens are shown, and its end. One of the pond's parts.
class PondEntry final : public core::Object {
public:
    explicit PondEntry(ScreenPondClass& pond) : _pond(pond) {}

    void Refresh(std::shared_ptr<GeneticsClass> record);
    /// The screen has come onto the stage, or is leaving it.
    void OnShown();
    void OnLeft();
    /// Ends the first-play intro: the koi from the egg becomes the player's.
    void AdmitHatchedKoi(std::shared_ptr<GeneticsClass> record);
    /// Disposes the koi and stops whatever was going on around it.
    void EndVisit();

private:
    bool CanResume(const GeneticsClass* record) const;
    void Enter(const std::shared_ptr<GeneticsClass>& record);
    void Furnish(const GeneticsClass& record);
    void BeginIntro();
    void BeginPlay(const std::shared_ptr<GeneticsClass>& record);
    void AddPlayerKoi(std::shared_ptr<GeneticsClass> record);

    ScreenPondClass& _pond;
    int _levelWhenLeft = 0;
    scene::Tween _introMusic;
};

} // namespace tovan
