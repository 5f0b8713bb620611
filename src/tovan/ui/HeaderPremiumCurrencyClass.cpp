/*
 * Shows the pearl count in a box that also works as a button: a tap opens the pop-up for getting
 * pearls. Game data events rewrite the count, while the connection indicator's events swap the
 * plus for the indicator and back. The tap tracker's enabled flag doubles as the record of whether
 * the plus may be shown.
 */
#include "tovan/ui/HeaderPremiumCurrencyClass.h"

#include "tovan/model/GameDataClass.h"
#include "tovan/screens/shop/PopupGetPearlsClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/HeaderWifiIconClass.h"

namespace tovan {

namespace {

// In a box 92 wide the plus starts at 64, and with the gap below the count's letters end at 62.
constexpr double PLUS_ROOM = 28;
/// Between the count's letters and the plus, which the count's box reaches under.
constexpr double COUNT_GAP = 2;
constexpr double PRESSED_BRIGHTNESS = 0.5;

} // namespace

HeaderPremiumCurrencyClass::HeaderPremiumCurrencyClass()
    : HeaderBox(WIDTH, art::premiumCurrencyIconTexture.Image(), WIDTH - PLUS_ROOM - COUNT_GAP),
      _plus(addChild(art::premiumCurrencyPlusButtonTexture.Image())),
      _connection(addChild(scene::make<HeaderWifiIconClass>(GameClass::Obj->ServerPhp()))),
      _taps(*this, {*this, &HeaderPremiumCurrencyClass::OnTap})
{
    setName("pearlBox");
    _plus->setPosition(WIDTH - PLUS_ROOM, (HEIGHT - _plus->height()) / 2);
    _connection->setPosition(_plus->position() + core::Point{4, 4});
    _connection->listen(HeaderWifiIconClass::OFFLINE, *this, [this] { ShowOffline(true); });
    _connection->listen(HeaderWifiIconClass::ONLINE, *this, [this] { ShowOffline(false); });
    // Matches the indicator, which also starts out as connected and sends no event for that.
    ShowOffline(false);

    for (const auto event : {GameDataClass::EVENT_PREMIUM_CURRENCY_UPDATE, GameDataClass::EVENT_DATA_LOADED})
        GameClass::Obj->GameData().listen(event, *this, &HeaderPremiumCurrencyClass::Refresh);
    Refresh();
}

void HeaderPremiumCurrencyClass::HidePlusButton()
{
    _plus->setVisible(false);
    // ShowOffline reads this flag; without it the plus would come back with the next online event.
    _taps.setEnabled(false);
}

void HeaderPremiumCurrencyClass::Refresh()
{
    UpdateValue(GameClass::Obj->GameData().PremiumCurrency());
}

void HeaderPremiumCurrencyClass::ShowOffline(bool offline)
{
    _connection->setVisible(offline);
    _plus->setVisible(!offline && _taps.isEnabled());
}

void HeaderPremiumCurrencyClass::OnTap(ui::TapPhase phase)
{
    // Phases other than Pressed restore the brightness, so the box does not stay dark after a
    // touch.
    _ground->setBrightness(phase == ui::TapPhase::Pressed ? PRESSED_BRIGHTNESS : 0);
    if (phase == ui::TapPhase::Tapped)
        PopupGetPearlsClass::ShowGetPearlsPopup();
}

} // namespace tovan
