#pragma once

#include "platform/ui/ListBase.h"
#include "platform/ui/PageIndicator.h"
#include "tovan/screens/collections/ColoursScreen.h"

namespace tovan {

class ShareBarDataLoaderClass;

/// Shows the dragons of one half of a pattern, a page each, and shares those collected. It draws from the textures that
/// the list of patterns has left loaded. The navigator owns it.
class ScreenDragonsColoursClass final : public ColoursScreen {
public:
    ScreenDragonsColoursClass() : ColoursScreen(CollectionKind::Dragon) {}

private:
    void initializeHandler() override;
    void AddNextListItem() override;
    void AddPages();

    void PageIndicator_changeHandler();
    void ListScrollCompleteHandler() { _pageIndicator->setSelectedIndex(_list->pageIndex()); }
    std::shared_ptr<ShareBarDataLoaderClass> GetShareBarDataLoader() const;

    std::shared_ptr<ui::ListBase> _list;
    std::shared_ptr<ui::PageIndicator> _pageIndicator;
    std::shared_ptr<ui::Button> _shareButton;
};

} // namespace tovan
