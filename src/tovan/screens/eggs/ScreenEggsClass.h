#pragma once

#include "platform/ui/List.h"
#include "tovan/screens/eggs/ListItemRendererEggsClass.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// The shelf of incubating eggs: every slot, those with eggs first. A tap on an egg opens its details. The navigator
/// owns it.
class ScreenEggsClass final : public ScreenBasePanelClass {
public:
    ScreenEggsClass();

private:
    void initializeHandler() override;
    void AddNextListItem() override;
    void OnRowTriggered(ListItemRendererEggsClass& row);

    std::shared_ptr<ui::List<ListItemRendererEggsClass>> _list;
};

} // namespace tovan
