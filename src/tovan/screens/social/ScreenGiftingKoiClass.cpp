#include "tovan/screens/social/ScreenGiftingKoiClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/koi/FishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/screens/social/LateGiftAnswers.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/ScreenEvents.h"

#include <numbers>

namespace tovan {

using lib::Loc;

namespace {

constexpr double GIFT_TIMEOUT_SECONDS = 15;

} // namespace

ScreenGiftingKoiClass::ScreenGiftingKoiClass()
    : _koi(std::get<std::shared_ptr<GeneticsClass>>(GameClass::Obj->GameData().Context))
{
    _headerTitle = Loc::T("Gift your koi", "IDS_GIFTING_KOI_HEADER");
    _chooseFriendText = Loc::T("Choose a friend to give this koi to.", "IDS_GIFT_KOI_CHOOSE_FRIEND");
    _giftName = _koi->DisplayName();
}

void ScreenGiftingKoiClass::initializeHandler()
{
    ScreenGiftingBaseClass::initializeHandler();
    AddKoiDisplay();
}

void ScreenGiftingKoiClass::onDispose()
{
    if (_timeout.isActive())
        EndWait();
    ScreenGiftingBaseClass::onDispose();
}

void ScreenGiftingKoiClass::AddKoiDisplay()
{
    constexpr core::Rect GLOW{0, 0, 310, 130};
    // For a koi at scale 1: a grown koi's head goes further out, so that its body stays centred under its name.
    constexpr double HEAD_FROM_CENTRE = 47;

    const auto window = content().addChild(scene::make<ui::Control>());
    window->setSize(GLOW.width, GLOW.height);
    window->setTouchable(false);
    window->setAnchors({.top = ui::share(0.17, -GLOW.height / 2), .horizontalCentre = 0});
    window->setBackground(scene::make<scene::Image>(AssetManagerClass::Obj->getTexture("glow")));

    const auto fish = window->addChild(scene::make<FishClass>());
    fish->InitialiseFromGenetics(_koi);
    fish->setPosition(GLOW.centre() + core::Point{HEAD_FROM_CENTRE * fish->Scale(), 0});
    fish->setRotation(std::numbers::pi);
    fish->SwimInPlace();
}

void ScreenGiftingKoiClass::GiftToFriend(const std::string& socialId)
{
    if (_timeout.isActive())
        return;

    // The koi's play must reach the server before the gift does, and no more of it may follow.
    GameDataClass& gameData = GameClass::Obj->GameData();
    _wasInPond = _koi == gameData.CurrentPondFish();
    if (_wasInPond) {
        _koi->StopSession();
        gameData.SetCurrentPondFish(nullptr);
    }
    if (!GameClass::Obj->CommunicationsTickHandler())
        return;

    ServerInterfaceClass& server = GameClass::Obj->ServerPhp();
    server.listen(ServerResponseEvent::SEND_GIFT_REQUEST, *this, &ScreenGiftingKoiClass::OnAnswer);
    server.SendGiftRequest(socialId, _koi->Fid());
    AppClass::Obj->RootInstance().ShowWaitingForServerAlert();
    _timeout = scene::delayCall(GIFT_TIMEOUT_SECONDS, {*this, &ScreenGiftingKoiClass::GiveUpWaiting});
}

void ScreenGiftingKoiClass::OnAnswer(const ServerResponseEvent& answer)
{
    // The offline server's "error" settles nothing, as the gift stays queued. And an earlier gift may be queued too.
    const auto gift = CommandAnswer::Gift::Read(answer.data);
    const std::vector<int> queued = GameClass::Obj->ServerPhp().KoiOfQueuedGifts();
    if (!ResultCode::IsOk(gift.result) || queued.empty() || queued.front() != _koi->Fid())
        return;
    if (gift.released)
        return OnTimeout();

    EndWait();
    const std::string& result = gift.result;
    if (result == ResultCode::OK)
        return PartWithKoi(Loc::T("The koi was successfully delivered", "IDS_GIFT_REQUEST_SUCCESS"));
    // A refused gift stays with the player, and goes back to the pond it was taken from.
    if (_wasInPond)
        GameClass::Obj->GameData().SetCurrentPondFish(_koi);
    if (std::string text = LateGiftAnswers::RefusalText(result); !text.empty())
        GameClass::ShowAlertOk(std::move(text), {}, lib::AlertType::ALERT_INFO,
                               {*this, &ScreenGiftingKoiClass::onBackButton});
}

void ScreenGiftingKoiClass::GiveUpWaiting()
{
    // The server may yet refuse the gift, not knowing that the player has been told otherwise, and keep the koi.
    LateGiftAnswers::Obj->Await(_koi);
    OnTimeout();
}

void ScreenGiftingKoiClass::OnTimeout()
{
    EndWait();
    PartWithKoi(Loc::T("You may be offline. If the koi cannot be delivered – it will be released.",
                       "IDS_GIFT_REQUEST_TIMEOUT"));
}

void ScreenGiftingKoiClass::EndWait()
{
    _timeout.cancel();
    GameClass::Obj->ServerPhp().unlisten(*this);
    AppClass::Obj->RootInstance().HideWaitingForServerAlert();
}

void ScreenGiftingKoiClass::PartWithKoi(std::string message)
{
    GameClass::Obj->GameData().RemoveFishFromSlots(*_koi);
    GameClass::ShowAlertOk(std::move(message), {}, lib::AlertType::ALERT_INFO,
                           {*this, &ScreenGiftingKoiClass::CompleteGifting});
}

void ScreenGiftingKoiClass::CompleteGifting()
{
    AppClass::Obj->RootInstance().ResetScreenStack({RootClass::MAIN_MENU, RootClass::FISH_SLOTS});
    dispatch(screen_events::SHOW_FISH_SLOTS);
}

} // namespace tovan
