#pragma once

#include "platform/ui/List.h"
#include "tovan/screens/koi/ListItemRendererFishSlotsClass.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// The koi list: a row for every slot that the player owns, and one that sells the next. When its rows are in, it
/// celebrates a collection that was completed meanwhile. Back from it always leads to the main menu.
class ScreenFishSlotsClass final : public ScreenBasePanelClass {
public:
    ScreenFishSlotsClass();

    /// Fills the list anew, and ends any wait for the server.
    void RefreshAfterNewFishAdded();

private:
    void initializeHandler() override;
    void onDispose() override;

    void AddNextListItem() override;
    void CheckForCollectionCompletion();

    void OnRowTriggered(ListItemRendererFishSlotsClass& row);
    void BuyKoiSlotHandler();

    /// Holds the player up until the server has acknowledged that session, whether or not it brings a koi.
    void WaitForSession(std::string sessionId);
    void StopWaiting();

    std::shared_ptr<ui::List<ListItemRendererFishSlotsClass>> _list;
    bool _waiting = false;
};

} // namespace tovan
