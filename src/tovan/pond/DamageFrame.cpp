/*
 * Derives the frame's opacity, its visibility and the alarm's loudness from one strength between 0
 * and 20. Stings raise it, and passes without a sting lower it.
 */
#include "tovan/pond/DamageFrame.h"

#include "lib/audio/AudioClass.h"
#include "platform/host/Device.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"

namespace tovan {

namespace {

constexpr std::string_view ALARM = "Qor_SFX_Red";
constexpr int FULL_STRENGTH = 20;
constexpr double FULL_ALPHA = 0.5;
/// Of the picture; each of its nine slices is a third.
constexpr core::Rect CENTRE{64, 64, 64, 64};

} // namespace

DamageFrame::DamageFrame() : SlicedImage(scene::SlicedTexture::nine(art::damageFrameTexture, CENTRE))
{
    setName("damageFrame");
    setTouchable(false);
    Reset();
    host::Device::current().listen(host::Device::BACKGROUND, *this, &DamageFrame::Silence);
}

void DamageFrame::Sting()
{
    // Spares the strength from fading in the next pass, so a sting in every pass gains a full step
    // each time.
    _stung = true;
    SetStrength(_strength + 1);
}

void DamageFrame::FrameUpdate(bool hurried)
{
    if (!std::exchange(_stung, false) && _strength > 0)
        SetStrength(_strength - (hurried ? 2 : 1));
}

void DamageFrame::Silence()
{
    GameClass::Obj->Audio().StopSound(ALARM);
}

void DamageFrame::SetStrength(int strength)
{
    // A hurried fade from 1 would give -1; the clamp makes it 0, which hides the frame and stops
    // the alarm.
    _strength = std::clamp(strength, 0, FULL_STRENGTH);
    // Strength 5 gives an alpha of 0.125, which is also the alarm's volume.
    setAlpha(FULL_ALPHA * _strength / FULL_STRENGTH);
    setVisible(_strength > 0);
    if (_strength > 0)
        GameClass::Obj->Audio().Play(ALARM, lib::AudioClass::START_OR_CONTINUE, lib::AudioClass::INFINITE_LOOP,
                                     alpha());
    else
        Silence();
}

} // namespace tovan
