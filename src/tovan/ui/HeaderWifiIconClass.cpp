/*
 * Turns the server's connection changes into a picture and into offline and online events for the
 * owner. The picture follows the state at once. A loss is announced at once too, but a return is
 * announced by a delayed call, which another loss cancels.
 */
#include "tovan/ui/HeaderWifiIconClass.h"

#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/ui/Art.h"

#include <numbers>

namespace tovan {

namespace {

using enum ServerInterfaceClass::Connection;

// Half a turn a second.
constexpr double RADIANS_PER_SECOND = std::numbers::pi;
constexpr double ONLINE_DELAY_SECONDS = 3;
/// By connection state.
constexpr std::array PICTURES{art::wifiOffIconTexture, art::wifiOnIconTexture, art::wifiRefreshIconTexture};

} // namespace

HeaderWifiIconClass::HeaderWifiIconClass(ServerInterfaceClass& server)
    : _image(addChild(art::wifiOnIconTexture.Image())), _shownState(COMMUNICATIONS_ON)
{
    setTouchable(false);
    _image->setScale(0.6);
    _image->alignPivot();
    ui::placeAt(*_image, {0, 0});
    server.listen(ServerInterfaceClass::CHANGE, *this,
                  [this, &server] { OnConnectionChanged(server.ConnectionState()); });
}

void HeaderWifiIconClass::OnConnectionChanged(int state)
{
    // A refresh while the connection is up is ignored, so the turning picture appears only after a
    // loss.
    if (state == _shownState || (_shownState == COMMUNICATIONS_ON && state == COMMUNICATIONS_REFRESHING))
        return;
    ShowState(state);
    if (_online && state == COMMUNICATIONS_OFF) {
        _online = false;
        // Stops an announcement still waiting from an earlier return; otherwise ONLINE could
        // arrive while the connection is down. The owner may thus get OFFLINE twice in a row.
        _onlineCall.cancel();
        dispatch(OFFLINE);
    } else if (!_online && state == COMMUNICATIONS_ON) {
        // Set before the delay is over, so that a loss during the wait passes the test above and
        // cancels the call.
        _online = true;
        _onlineCall = scene::delayCall(ONLINE_DELAY_SECONDS, {*this, [this] { dispatch(ONLINE); }});
    }
}

void HeaderWifiIconClass::ShowState(int state)
{
    _shownState = state;
    // The state is the index into the table, and at() throws for a value outside it.
    _image->setTexture(PICTURES.at(state));
    // Straightens a picture that an earlier refresh left at an angle.
    _image->setRotation(0);
    if (state == COMMUNICATIONS_REFRESHING)
        scene::animate(
            *this, [this](double seconds) { _image->setRotation(_image->rotation() - RADIANS_PER_SECOND * seconds); });
    else
        scene::stopAnimating(*this);
}

} // namespace tovan
