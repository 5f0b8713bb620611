#pragma once

#include "lib/server/Loader.h"
#include "platform/ui/List.h"
#include "tovan/screens/menu/ListItemRendererNewsItemClass.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// The news in the player's language, fetched from the game server at every visit.
class ScreenNewsClass final : public ScreenBasePanelClass {
public:
    ScreenNewsClass();

private:
    void initializeHandler() override;
    void OnPageLoaded();

    lib::Loader _page;
    std::shared_ptr<ui::List<ListItemRendererNewsItemClass>> _list;
};

} // namespace tovan
