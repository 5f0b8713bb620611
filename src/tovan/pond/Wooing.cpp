#include "tovan/pond/Wooing.h"

#include "lib/audio/AudioClass.h"
#include "tovan/hud/FullScreenCircularGaugeClass.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/pond/ScreenPondClass.h"

namespace tovan {

namespace {

constexpr double FULL_METER = 15;
constexpr double WOOING_DISTANCE = 150;
/// The meter drains in proportion to what it holds, but never as if it held less than this fraction.
constexpr double MIN_DRAIN = 0.1;

} // namespace

bool Wooing::FrameUpdate(double seconds, double distance)
{
    FullScreenCircularGaugeClass& gauge = _pond.RingGauge();
    const double closeness = 1 - lib::Common::pow2(distance / WOOING_DISTANCE);
    if (closeness >= 0) {
        _meter += closeness * seconds;
        if (_meter > 0 && !gauge.isVisible()) {
            gauge.Show();
            gauge.SetFollowCamera(true);
            lib::AudioClass::Obj->MusicPlay(lib::AudioClass::WOOING_START);
        }
        gauge.SetValue(_meter / FULL_METER);
    } else if (_meter > 0) {
        _meter += std::max(closeness, -1.0) * std::max(_meter / FULL_METER, MIN_DRAIN) * seconds;
        gauge.SetValue(_meter / FULL_METER);
        if (_meter <= 0) {
            TakeDown();
            lib::AudioClass::Obj->MusicPlay(lib::AudioClass::WOOING_END);
        }
    }
    if (_meter >= FULL_METER)
        TakeDown();
    return _meter >= FULL_METER;
}

void Wooing::Abandon()
{
    // A meter that ran empty has ended the wooing already.
    if (_meter < 0)
        return;
    TakeDown();
    lib::AudioClass::Obj->MusicPlay(lib::AudioClass::WOOING_END);
}

void Wooing::TakeDown()
{
    _pond.RingGauge().Hide();
    _pond.InfoPanelController().RemoveUniqueInfoPanel<InfoPanelEggsListFullClass>();
}

} // namespace tovan
