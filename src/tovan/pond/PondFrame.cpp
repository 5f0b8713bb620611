/*
 * Runs one pass of the pond per frame: steering, ascension, koi, eggs, prey, then camera and
 * scenery. Elapsed game time comes from the stored last time, and a pass without any stops early.
 * While an ascension runs, partners, babies, eggs and prey stand still, but the scenery moves on.
 */
#include "tovan/pond/PondFrame.h"

#include "lib/platforms/CatchErrors.h"
#include "platform/armature/WorldClock.h"
#include "tovan/hud/FullScreenCircularGaugeClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/PondParts.h"
#include "tovan/pond/TreasureManagerClass.h"
#include "tovan/prey/PreyBaseClass.h"
#include "tovan/prey/PreyManagerClass.h"
#include "tovan/shell/GameClass.h"

#include <ranges>

namespace tovan {

void PondFrame::EnterFrameHandler()
{
    lib::CatchErrors("ScreenPondClass::EnterFrameHandler", &GameClass::HandleError, [this] { Pass(); });
}

void PondFrame::Pass()
{
    PondParts& parts = _pond.Parts();
    const int now = GameClass::Obj->GetCurrentTime();
    // A pass at 1016 after one at 1000 gives 0.016 seconds. With no last time stored the result is
    // 0, so the pass ends below.
    const double seconds = (now - std::exchange(_lastTime, now).value_or(now)) / 1000.0;
    // A still clock means a pop-up, a hint or an advert, and the alarm is not to sound on under it. The frame keeps
    // its strength, so the next moving pass sounds the alarm again.
    if (seconds == 0 || !parts.decorations)
        return parts.damageFrame->Silence();

    parts.steering.FollowFinger();
    parts.ascension.FrameUpdate(now);
    if (parts.ascension.AllowFishUpdate())
        MoveKoi(seconds, now);
    parts.damageFrame->FrameUpdate(parts.ascension.IsRunning());
    if (!parts.ascension.IsRunning()) {
        parts.breeding.hatchery.FrameUpdate(seconds, now);
        parts.breeding.FrameRender();
    }
    parts.portal.FrameUpdate();
    if (parts.koi)
        parts.koi->FrameRender();
    if (!parts.ascension.IsRunning())
        MovePrey(seconds, now);
    MoveScenery(seconds);
}

void PondFrame::MoveKoi(double seconds, int now)
{
    PondParts& parts = _pond.Parts();
    const PondSteering& steering = parts.steering;
    // The koi moves before its partner, which measures its distance from the new place. A dance
    // moves both itself, so the koi's own update is skipped.
    if (parts.koi && !parts.breeding.IsMating())
        parts.koi->FrameUpdate(seconds, now, steering.IsFingerDown(), steering.Target(), steering.TouchedPrey());
    if (!parts.ascension.IsRunning())
        parts.breeding.MoveKoi(seconds, now);
}

void PondFrame::MovePrey(double seconds, int now)
{
    PondParts& parts = _pond.Parts();
    // This copy keeps the koi alive until it has eaten. Without a koi the mouthful must come back
    // empty, since each catch is passed to it.
    const auto koi = parts.koi;
    PreyManagerClass::Mouthful caught;
    parts.prey->FrameUpdate(seconds, now, koi.get(), caught);
    // One sound serves the whole mouthful, however many were caught.
    if (caught.front())
        PreyManagerClass::PlayBiteSound();
    for (const auto& prey : std::views::reverse(caught))
        if (prey)
            koi->Eat(*prey);
    parts.steering.FollowPrey();
}

void PondFrame::MoveScenery(double seconds)
{
    PondParts& parts = _pond.Parts();
    parts.world.FrameUpdate(_pond.PondCameraTarget(), seconds);
    // Placed after the camera has moved, so the gauge does not trail it by a frame. A hatching
    // egg's gauge does not follow and stays at the egg.
    if (parts.ringGauge->FollowCamera())
        parts.ringGauge->setPosition(lib::Vector2::CreatePoint(_pond.Camera().Center()));
    parts.decorations->FrameUpdate(seconds, _pond.GetFishPosition());
    parts.treasures->FrameUpdate(seconds);
    // Armatures on this clock advance by game time, so they halt when it does.
    armature::WorldClock::defaultClock().advanceTime(seconds);
}

} // namespace tovan
