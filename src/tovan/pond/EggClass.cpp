/*
 * Draws an egg as a centre picture beneath a blob that a sliding noise texture distorts. The
 * wobble runs by itself on the frame event, while the owner's FrameUpdate advances the centre
 * picture, from the incubation data or from a hatching clock kept here. The noise is made once for
 * each size and shared through the asset manager.
 */
#include "tovan/pond/EggClass.h"

#include "lib/platforms/DeviceDetailsClass.h"
#include "platform/core/Random.h"
#include "platform/host/Bitmap.h"
#include "tovan/model/EggDataClass.h"
#include "tovan/shell/AssetManagerClass.h"

namespace tovan {

namespace {

constexpr double HATCH_SECONDS = 8;
/// By `EggClass::Size`.
constexpr std::array SCALES{0.5, 0.8};
constexpr std::string_view BLOB = "SymbolEggBlob0000";

/// The noise's size, as a multiple of the blob's on the screen.
constexpr double NOISE_SPREAD = 1.5;
/// In the blob's units.
constexpr double NOISE_FEATURE = 100;
// In the noise's units. The speed is for an egg of scale 1.
constexpr double WOBBLE_STRENGTH = 100;
constexpr double WOBBLE_SPEED = 20;

/// Two copies of a tiling noise, one above the other, so that it can slide by one copy and start again unseen.
scene::TexturePtr MakeNoise(double eggScale)
{
    const double contentScale = lib::DeviceDetailsClass::Obj->ContentScaleFactor();
    // At a content scale of 2, an egg of scale 0.8 gets 2.4 pixels for each unit of the blob, so a
    // blob 100 units wide needs 241 pixels.
    const double pixelsPerUnit = contentScale * NOISE_SPREAD * eggScale;
    const core::Size blob = AssetManagerClass::Obj->getTexture(BLOB)->size();

    host::Bitmap noise(static_cast<int>(blob.width * pixelsPerUnit + 1),
                       static_cast<int>(blob.height * pixelsPerUnit + 1));
    noise.fillNoise(pixelsPerUnit * NOISE_FEATURE, pixelsPerUnit * NOISE_FEATURE, core::random().bits());
    host::Bitmap twice(noise.width(), 2 * noise.height());
    twice.copyPixels(noise);
    twice.copyPixels(noise, 0, noise.height());
    return scene::Texture::fromBitmap(std::move(twice), {.scale = contentScale});
}

scene::TexturePtr NoiseFor(EggClass::Size size)
{
    AssetManagerClass& assets = *AssetManagerClass::Obj;
    const std::string name = "EggNoise" + std::to_string(size);
    // Making the noise is left to the first request for a size; later eggs find it under its name.
    if (!assets.getTexture(name))
        assets.addTexture(name, MakeNoise(SCALES.at(size)));
    return assets.getTexture(name);
}

/// How far the noise slides before it starts again.
double ScrollLength(const scene::Texture& noise)
{
    // The texture holds two copies, so half its height is one copy: a height of 200 gives 99.
    return noise.height() / 2 - 1;
}

std::string_view CentreName(double completion)
{
    // On the hatching clock of 8 seconds the glow begins at 6 seconds and the last picture at 7.6.
    if (completion < 0.75)
        return "SymbolEggCenterNormal0000";
    return completion < 0.95 ? "SymbolEggCenterGlow0000" : "SymbolEggCenterHatch0000";
}

} // namespace

// Fills the store ahead of time, so that the first egg of a size need not make its noise in the
// constructor.
void EggClass::PregenerateDisplacementMap()
{
    for (const Size size : {EGG_SIZE_SMALL, EGG_SIZE_BIG})
        NoiseFor(size);
}

// The random start keeps eggs that share a noise from wobbling in step. It is computed from the
// noise, so that member must be initialised before the scroll. The blob is added after the centre
// and so lies over it.
EggClass::EggClass(std::shared_ptr<EggDataClass> data, Mode mode, Size size)
    : _data(std::move(data)),
      _mode(mode),
      _centre(addChild(scene::make<scene::Image>())),
      _blob(addChild(scene::make<scene::Image>(AssetManagerClass::Obj->getTexture(BLOB)))),
      _noise(NoiseFor(size)),
      _scroll(core::random().between(0, ScrollLength(*_noise)))
{
    setScale(SCALES.at(size));
    ShowCentre(0);
    _blob->alignPivot();
    listen(ENTER_FRAME, *this, &EggClass::Wobble);
}

void EggClass::Wobble(const scene::FrameEvent& frame)
{
    const double length = ScrollLength(*_noise);
    // An egg of scale 0.5 slides 10 units a second. Past the length it returns to 0, where the
    // second copy makes the picture match.
    _scroll = _scroll > length ? 0 : _scroll + frame.passedSeconds * scaleX() * WOBBLE_SPEED;
    _blob->setDisplacement(scene::Displacement{_noise, {0, _scroll - length}, WOBBLE_STRENGTH});
}

void EggClass::FrameUpdate(double seconds)
{
    // Hatching to a fish stands still until the genetics are there; the intro does not wait for
    // them.
    if (_mode == EGG_MODE_INCUBATING && _data)
        ShowCentre(_data->PercentageOfIncubationComplete());
    else if (_mode == EGG_MODE_GAME_INTRO_SEQUENCE || (_mode == EGG_MODE_HATCH_TO_FISH && _genetics))
        CountHatchTime(seconds);
}

void EggClass::CountHatchTime(double seconds)
{
    // The clock runs on after the end, so the earlier state is needed to dispatch the event just
    // once.
    const bool wasComplete = _hatchSeconds >= HATCH_SECONDS;
    _hatchSeconds += seconds;
    ShowCentre(HatchingAnimationCompleteFactor());
    if (!wasComplete && _hatchSeconds >= HATCH_SECONDS)
        dispatch(HATCH_TIME_COMPLETE);
}

double EggClass::HatchingAnimationCompleteFactor() const
{
    // Not capped: 12 seconds give 1.5.
    return _hatchSeconds / HATCH_SECONDS;
}

int EggClass::Id() const
{
    return _data ? _data->Egid() : EggDataClass::SCRIPTED_EGID;
}

void EggClass::ShowCentre(double completion)
{
    const std::string_view name = CentreName(completion);
    // This is called in every pass, and the texture is changed only when the name differs from the
    // last one.
    if (std::exchange(_centreName, name) == name)
        return;
    _centre->setTexture(AssetManagerClass::Obj->getTexture(name));
    // The pivot depends on the picture's size, so it is set again after each change.
    _centre->alignPivot();
}

} // namespace tovan
