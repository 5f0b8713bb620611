/*
 * Holds together what a koi is drawn from: its record, its skin and its body.
 * InitialiseFromGenetics replaces the record, drops the skin and calls Refresh, which chooses a
 * skin only when none is held but builds a new body each time. Destroy takes the body away, and
 * what needs one then throws until the next Refresh. On a screen, advanceTime swims the body on
 * the spot and then shows the koi.
 */
#include "tovan/koi/FishClass.h"

#include "lib/platforms/CatchErrors.h"
#include "platform/core/Scheduler.h"
#include "platform/scene/Tween.h"
#include "tovan/koi/FishSkinTextureCreator.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"

#include <stdexcept>

namespace tovan {

namespace {

// Angles grow clockwise from +x because y points down, so three quarters of a turn is up.
constexpr double FACING_UP = 1.5 * lib::Common::PI;
constexpr int SILHOUETTE_LEVEL = 11;

} // namespace

FishClass::FishClass(KoiPond* pond) : _pond(pond)
{
    _steerAngle = FACING_UP;
    setVisible(false);
}

void FishClass::InitialiseFromGenetics(std::shared_ptr<GeneticsClass> genetics, double orientation)
{
    _genetics = std::move(genetics);
    _skin = nullptr;
    // A quarter turn to the right makes 1.5 pi + 0.5 pi = 2 pi, which folds to 0, the heading
    // along +x.
    _steerAngle = std::fmod(FACING_UP + orientation, lib::Common::TWO_PI);
    _steering = {};
    // This also applies the new heading as a rotation. Without a pond the screen's own placing
    // stays.
    if (_pond)
        SetPosition({});
    Refresh();
}

void FishClass::Refresh()
{
    if (!_skin)
        ChooseSkin();
    _body.emplace(*this, KoiBody::Build{.skin = _skin,
                                        .finColour = _silhouette ? SILHOUETTE_COLOUR : _genetics->ColourBase(),
                                        .level = Level(),
                                        .topSpeed = _genetics ? _genetics->SpeedStat() : GeneticsClass::MIN_VELOCITY,
                                        .hasEyes = !_silhouette});
}

void FishClass::ChooseSkin()
{
    const AssetManagerClass& assets = *AssetManagerClass::Obj;
    const bool drawable = _genetics && _genetics->Look().IsValid() && assets.hasBitmap(_genetics->SkinPattern());
    // Having no record is an ordinary silhouette. Only a record that cannot be drawn is reported,
    // and it still supplies the level and speed of the silhouette's body.
    if (_genetics && !drawable)
        GameClass::HandleError("FishClass::Refresh: no skin or colour for " + _genetics->ToFullString(), true);

    _silhouette = !drawable;
    const auto mask = assets.getBitmap("SkinMask");
    _skin = _silhouette ? FishSkinTextureCreator::createSilhouetteFishTexture(SILHOUETTE_COLOUR, mask)
                        : FishSkinTextureCreator::createFishTexture(
                              _genetics->ColourBase(), assets.getBitmap(_genetics->SkinPattern()),
                              _genetics->ColourSpot(), assets.getBitmap("SkinOverlay"), mask);
}

void FishClass::Destroy(bool removeGenetics, bool destroyTexture)
{
    _body.reset();
    // A skin that is kept spares the next Refresh from composing it again.
    if (destroyTexture)
        _skin = nullptr;
    if (removeGenetics)
        _genetics = nullptr;
}

void FishClass::onDispose()
{
    Destroy(true, true);
    MovingObject::onDispose();
}

lib::Vector2 FishClass::GetStickablePosition(int index) const
{
    return _body.value().JointIn(Pond().Environment(), index);
}

void FishClass::SwimInPlace()
{
    scene::animate(*this, &FishClass::advanceTime);
}

void FishClass::advanceTime(double seconds)
{
    lib::CatchErrors("FishClass::advanceTime", GameClass::HandleError, [&] {
        // On a screen the display position leads and _p follows, the reverse of SetPosition.
        _p = lib::Vector2::MakeFromPoint(position());
        Body().SwimOnly();
        Body().Animate(seconds, core::Scheduler::current().elapsedMs());
        FrameRender();
    });
}

void FishClass::SetSwimSequenceIndex(double phase)
{
    // Without a body the phase is dropped, and Refresh replaces the body, so set it after Refresh.
    if (_body)
        _body->SetSwimSequenceIndex(phase);
}

int FishClass::Level() const
{
    return _genetics ? _genetics->Level() : SILHOUETTE_LEVEL;
}

std::string FishClass::DisplayName() const
{
    return Record().DisplayName();
}

GeneticsClass& FishClass::Record() const
{
    return _genetics ? *_genetics : throw std::logic_error("The koi has no genetics");
}

} // namespace tovan
