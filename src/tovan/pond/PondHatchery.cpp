/*
 * Takes an egg from the water to a living koi. LaunchNewEgg places it; once its hatching time is
 * over and its child is known, HatchAnimationStart gathers the burst. At the burst's midpoint the
 * egg is swapped for a baby or, in the intro, for the player's koi, and at its end the music and
 * header return. There is one egg at a time, and the burst's callbacks must cope with its having
 * gone meanwhile.
 */
#include "tovan/pond/PondHatchery.h"

#include "lib/audio/AudioClass.h"
#include "platform/core/Drop.h"
#include "tovan/hud/FullScreenCircularGaugeClass.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/koi/BabyFishClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/PondParts.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

namespace {

/// Of an egg without parents, from the camera's target.
constexpr lib::Vector2 LONE_EGG_OFFSET{0, -20};
constexpr double FADE_SECONDS = 0.5;

bool IsIntroEgg(const EggClass& egg)
{
    return egg.EggMode() == EggClass::EGG_MODE_GAME_INTRO_SEQUENCE;
}

} // namespace

PondHatchery::PondHatchery(ScreenPondClass& pond)
    : _pond(pond),
      _burst({.onGathered = {*this, &PondHatchery::EggToFishAnimationMidPoint},
              .onSpread = {*this, &PondHatchery::EggToFishAnimationEnd}})
{
}

template <class Condition>
void PondHatchery::RemoveBabies(Condition condition)
{
    // Disposal comes first and the erasing goes by isDisposed, so babies disposed of elsewhere are
    // swept out too.
    for (const auto& baby : _babies)
        if (condition(*baby))
            baby->dispose();
    std::erase_if(_babies, [](const auto& baby) { return baby->isDisposed(); });
}

void PondHatchery::Refresh()
{
    const GeneticsList& owned = GameClass::Obj->GameData().FishList();
    // A baby whose record is no longer in the player's list leaves the pond.
    RemoveBabies([&](const BabyFishClass& baby) { return std::ranges::find(owned, baby.Genetics()) == owned.end(); });
    if (_eggToHatch)
        PlayHatchEggSequence(std::exchange(_eggToHatch, nullptr));
}

void PondHatchery::FrameUpdate(double seconds, int now)
{
    // The local copy keeps the egg alive through its update, whatever happens to the member
    // meanwhile.
    if (const auto egg = _egg; egg && egg->IsHatching()) {
        egg->FrameUpdate(seconds);
        _pond.RingGauge().SetValue(egg->HatchingAnimationCompleteFactor());
    }
    for (const auto& baby : _babies) {
        baby->RemoteFrameUpdate(seconds, now);
        baby->FrameRender();
    }
}

void PondHatchery::Tick()
{
    RemoveBabies([this](const BabyFishClass& baby) { return _pond.Breeding().IsFarAway(baby.Position()); });
}

void PondHatchery::Reset()
{
    // Without this the burst would run on after the clearing, and its end would change the music
    // and show the header.
    _burst.Cancel();
    RemoveEgg();
    RemoveBabies([](const BabyFishClass&) { return true; });
}

const scene::DisplayObject& PondHatchery::KoiLayer() const
{
    return _pond.Fish() ? *_pond.Fish() : _pond.TopPlantHolder();
}

void PondHatchery::LaunchNewEgg(std::shared_ptr<EggDataClass> data, EggClass::Mode mode,
                                const scene::DisplayObject* lowerParent)
{
    RemoveEgg();
    _egg = scene::make<EggClass>(std::move(data), mode);
    _egg->listen(EggClass::HATCH_TIME_COMPLETE, *this, &PondHatchery::CompleteEggToFishSequence);
    // With the camera's target at (100, 50), an egg with parents lies there and a lone one at
    // (100, 30).
    _egg->setPosition(
        lib::Vector2::CreatePoint(_pond.PondCameraTarget() + (lowerParent ? lib::Vector2{} : LONE_EGG_OFFSET)));
    _pond.InsertBeneath(_egg, lowerParent ? *lowerParent : KoiLayer());
    // Only a hatching egg uses the ring gauge, which is fixed around it instead of following the
    // camera.
    if (!_egg->IsHatching())
        return;

    FullScreenCircularGaugeClass& gauge = _pond.RingGauge();
    gauge.SetValue(0);
    gauge.Show();
    gauge.SetFollowCamera(false);
    gauge.setPosition(_egg->position());
}

void PondHatchery::RemoveEgg()
{
    core::drop(_egg);
}

void PondHatchery::FadeToDestroyEgg()
{
    _burst.Cancel();
    // The member is emptied at once, so a new egg can be launched while the old one fades; the
    // tween's end disposes of the old.
    if (const auto egg = std::exchange(_egg, nullptr)) {
        scene::tween(*egg, FADE_SECONDS).alpha(0).onComplete({*egg, &EggClass::dispose});
        _pond.RingGauge().Hide();
    }
}

void PondHatchery::PlayHatchEggSequence(std::shared_ptr<EggDataClass> data)
{
    LaunchNewEgg(std::move(data), EggClass::EGG_MODE_HATCH_TO_FISH);
    _pond.Header().Hide(true);
}

bool PondHatchery::HatchEgg(std::shared_ptr<GeneticsClass> child, int collectionEvent)
{
    // An egg that has not reached the water yet would wait there for ever for this child.
    _eggToHatch = nullptr;
    // Turned away are an egg that already has its child, the intro's egg, whose child comes from
    // the game data, and the new egg still to be decided on.
    if (!_egg || _egg->Genetics() || IsIntroEgg(*_egg) || _egg->Data() == GameClass::Obj->GameData().Eggs().NewEgg())
        return false;
    // Off the stage there is no animation: the egg simply goes, and the caller is told that none
    // took the child.
    if (!_pond.stage()) {
        RemoveEgg();
        return false;
    }
    _egg->EggCollectionEventType = collectionEvent;
    // An egg still hatching just keeps the child until its time is complete; one that has finished
    // starts the burst now.
    if (_egg->IsHatching())
        _egg->Hatch(std::move(child));
    else
        HatchAnimationStart(std::move(child));
    return true;
}

void PondHatchery::CompleteEggToFishSequence()
{
    HatchAnimationStart(IsIntroEgg(*_egg) ? GameClass::Obj->GameData().CurrentPondFish() : _egg->Genetics());
}

void PondHatchery::HatchAnimationStart(std::shared_ptr<GeneticsClass> child)
{
    _egg->Hatch(std::move(child));
    _pond.Header().Hide();
    lib::AudioClass& audio = GameClass::Obj->Audio();
    audio.MusicPlay(lib::AudioClass::HATCH_START);
    if (!IsIntroEgg(*_egg))
        audio.Play("Qor_SFX_Hatch");
    _pond.RingGauge().Hide();
    _burst.Gather(_pond.Environment(), _egg->position());
}

void PondHatchery::EggToFishAnimationMidPoint()
{
    // The burst spreads even if the egg has gone. An egg without a child is reported and stays
    // where it is.
    _burst.Spread();
    if (_egg && _egg->Genetics())
        HatchInstantly(_egg->Genetics());
    else if (_egg)
        GameClass::HandleError("EggToFishAnimationMidPoint - the _egg has null Genetics");
}

void PondHatchery::EggToFishAnimationEnd()
{
    GameClass::Obj->Audio().MusicPlay(lib::AudioClass::HATCH_END);
    // A dance that is still held keeps the header from being shown here.
    if (!_pond.Breeding().IsDancing())
        _pond.Header().Show();
}

void PondHatchery::HatchInstantly(std::shared_ptr<GeneticsClass> child)
{
    if (IsIntroEgg(*_egg)) {
        // The parents go before the player's koi enters, because breeding treats the pond as in
        // the intro while the first parent is there.
        _pond.Breeding().EndIntro();
        _pond.Parts().entry.AdmitHatchedKoi(std::move(child));
    } else {
        const auto baby = _babies.emplace_back(scene::make<BabyFishClass>(
            _pond.Parts().surroundings, lib::Vector2::MakeFromPoint(_egg->position()), std::move(child)));
        baby->SetShowCollectionEvent(_egg->EggCollectionEventType);
        _pond.InsertBeneath(baby, KoiLayer());
    }
    _pond.Header().InitialiseGauges();
    // Removed last, since the baby takes its position and collection event from the egg.
    RemoveEgg();
}

} // namespace tovan
