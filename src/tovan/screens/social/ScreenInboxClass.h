#pragma once

#include "platform/ui/List.h"
#include "tovan/screens/social/ListItemRendererInboxItemClass.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// Lists the koi that wait for the player, who accepts or deletes each. Both reach the server as session actions.
class ScreenInboxClass final : public ScreenBasePanelClass {
public:
    ScreenInboxClass();

    /// Lists the inbox anew.
    void UpdateInboxScreen();
    void SetInboxEmptyMessage(bool isEmpty);

private:
    using Row = ListItemRendererInboxItemClass;

    static constexpr double ADD_INBOX_ITEM_TIME = 0.1;

    void initializeHandler() override;
    void AddNextListItem() override;
    void ShowCount();

    void OnAccept(Row& row);
    void OnDelete(Row& row);
    /// Items go by their texts here, as each of the server's lists brings new records of the same koi.
    void RemoveItem(const std::string& itemText);
    void GoToKoiList();

    std::shared_ptr<ui::List<Row>> _list;
    std::shared_ptr<ui::Label> _counter;
    std::shared_ptr<ui::Label> _emptyText;
};

} // namespace tovan
