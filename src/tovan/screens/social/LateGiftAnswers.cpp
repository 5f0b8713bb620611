/*
 * Settles gifts whose answers arrive after the player stopped waiting. Await keeps the koi and
 * listens for gift answers; OnAnswer matches an answer to a koi through the server's queue, then
 * either lets the koi go or puts it back into the slots and explains the refusal.
 */
#include "tovan/screens/social/LateGiftAnswers.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/screens/koi/ScreenFishSlotsClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

namespace tovan {

using lib::Loc;

std::string LateGiftAnswers::RefusalText(std::string_view result)
{
    namespace Refusal = ResultCode::Gift;
    // The table is built on each call, so the texts are looked up anew every time.
    const std::pair<std::string_view, std::string> texts[] = {
        {Refusal::INBOX_FULL,
         Loc::T("Your friends inbox is full. The fish could not be delivered and has been returned to you.",
                "IDS_GIFT_REQUEST_INBOX_FULL")},
        {Refusal::PATTERN_LOCKED,
         Loc::T("Your friend has not unlocked this pattern yet. The fish could not be delivered "
                "and has been returned to you.",
                "IDS_GIFT_REQUEST_PATTERN_LOCKED")},
        {Refusal::GIFTED_TOO_OFTEN,
         Loc::T("The Koi has been gifted too many times. The fish could not be delivered and has been returned to you.",
                "IDS_GIFT_REQUEST_REGIFT_ERROR")},
        {Refusal::LEVEL_TOO_HIGH, Loc::T("This Koi's Level is now too high for it to be gifted. The "
                                         "fish could not be delivered and has been returned to you.",
                                         "IDS_GIFT_REQUEST_LEVEL_ERROR")},
        {Refusal::FRIEND_NOT_FOUND,
         Loc::T("Your friend's Inbox was not found. The fish could not be delivered and has been returned to you.",
                "IDS_GIFT_REQUEST_FRIEND_NOT_FOUND")},
    };
    for (const auto& [known, text] : texts)
        if (result == known)
            return text;
    return {};
}

void LateGiftAnswers::Await(std::shared_ptr<GeneticsClass> koi)
{
    // Listens only when no koi is being kept, so that koi added while others wait share their
    // listener.
    if (_koi.empty())
        GameClass::Obj->ServerPhp().listen(ServerResponseEvent::SEND_GIFT_REQUEST, *this, &LateGiftAnswers::OnAnswer);
    _koi.push_back(std::move(koi));
}

void LateGiftAnswers::OnAnswer(const ServerResponseEvent& answer)
{
    // The offline server's "error" settles nothing, as the gift stays queued. While the answer is dispatched, it is
    // about the first queued gift; a koi whose gift has left the queue otherwise went with a wipe of the game state.
    const auto gift = CommandAnswer::Gift::Read(answer.data);
    ServerInterfaceClass& server = GameClass::Obj->ServerPhp();
    const std::vector<int> queued = server.KoiOfQueuedGifts();
    // A refusal such as a full inbox has to pass IsOk to be handled further down, so IsOk is wider
    // than a comparison with OK.
    if (!ResultCode::IsOk(gift.result) || queued.empty())
        return;
    // With koi 5, 7 and 9 kept and gifts 7 and 9 queued, 5 is dropped, 7 is the one answered and 9
    // goes on waiting.
    std::erase_if(_koi, [&queued](const auto& koi) { return std::ranges::find(queued, koi->Fid()) == queued.end(); });
    const auto settled = std::ranges::find(_koi, queued.front(), &GeneticsClass::Fid);
    if (settled == _koi.end())
        return;
    // Copied out first, because erasing the entry ends the iterator and the list's share in the
    // koi.
    const std::shared_ptr<GeneticsClass> koi = *settled;
    _koi.erase(settled);
    if (_koi.empty())
        server.unlisten(ServerResponseEvent::SEND_GIFT_REQUEST, *this);
    // Delivered or released, the koi is no longer the player's, so nothing comes back.
    if (gift.result == ResultCode::OK || gift.released)
        return;

    GameDataClass& gameData = GameClass::Obj->GameData();
    // A koi that the game already holds must not be added a second time.
    if (gameData.GetFish(koi->Fid()))
        return;
    if (!gameData.AddFishToSlots(koi))
        return GameClass::HandleError("LateGiftAnswers: a refused koi found no slot to come back to", true);
    // Only a slots screen that is open now needs to be told of the extra koi.
    if (auto* list = dynamic_cast<ScreenFishSlotsClass*>(AppClass::Obj->RootInstance().activeScreen().get()))
        list->RefreshAfterNewFishAdded();
    // A result without words of its own brings the koi back without an alert.
    if (std::string text = RefusalText(gift.result); !text.empty())
        GameClass::ShowAlertOk(std::move(text), {}, lib::AlertType::ALERT_INFO, {});
}

} // namespace tovan
