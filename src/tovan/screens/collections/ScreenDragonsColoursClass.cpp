/*
 * Fills a horizontal list with one dragon colour to a page and keeps the list, the page indicator
 * and the share button in step. A choice in the indicator scrolls the list, and a finished scroll
 * sets the indicator. Colours arrive one at a time, and the first of them triggers the check that
 * decides whether sharing is offered.
 */
#include "tovan/screens/collections/ScreenDragonsColoursClass.h"

#include "platform/ui/List.h"
#include "tovan/screens/collections/DragonRows.h"
#include "tovan/screens/collections/ShareBarDragonSkinLoaderClass.h"
#include "tovan/ui/ShareBarClass.h"

namespace tovan {

namespace {

constexpr double SHARE_BAR_HEIGHT = 66;
constexpr double PAGE_TOP = 15;
constexpr double TURN_SECONDS = 1;

} // namespace

void ScreenDragonsColoursClass::initializeHandler()
{
    ColoursScreen::initializeHandler();
    // The list fills the content, so it is added first and the share bar and indicator lie above
    // it.
    AddPages();

    const auto bar = content().addChild(scene::make<ShareBarClass>(0, SHARE_BAR_HEIGHT, core::Callback<>(),
                                                                   [this] { return GetShareBarDataLoader(); }));
    bar->setAnchors({.left = 0, .right = 0, .bottom = 0});
    _shareButton = bar->Buttons().at(ShareBarClass::BUTTON_SHARE);
    // Hidden until a colour has arrived, because the loader reads the selected entry of
    // `_colours`.
    _shareButton->setVisible(false);

    _pageIndicator = content().addChild(scene::make<ui::PageIndicator>(COLOURS_IN_HALF));
    _pageIndicator->setName("pageIndicator");
    _pageIndicator->setAnchors({.left = 0, .right = 0, .bottom = ui::from(*bar)});
    _pageIndicator->listen(ui::CHANGE, *this, &ScreenDragonsColoursClass::PageIndicator_changeHandler);
}

void ScreenDragonsColoursClass::AddPages()
{
    using Page = ListItemRendererDragonColour;
    _list = content().addChild(scene::make<ui::List<Page>>(_colours));
    _list->setAnchors(ui::Anchors::fill());
    _list->setLayout({.direction = ui::Direction::Horizontal, .gap = Page::GAP});
    _list->setPadding(ui::Insets::symmetric(Page::GAP / 2, PAGE_TOP));
    _list->setSnapsToPages(true);
    _list->setScrollBar(nullptr);
    _list->listen(ui::SCROLL_COMPLETE, *this, &ScreenDragonsColoursClass::ListScrollCompleteHandler);
}

void ScreenDragonsColoursClass::AddNextListItem()
{
    ColoursScreen::AddNextListItem();
    if (_colours->size() == 1)
        PageIndicator_changeHandler();
}

void ScreenDragonsColoursClass::PageIndicator_changeHandler()
{
    if (_colours->empty())
        return;
    // The indicator is made for COLOURS_IN_HALF pages while the colours are still arriving, so a
    // choice beyond the last one falls back to it: with 3 colours, index 5 becomes 2.
    const int page = std::min(_pageIndicator->selectedIndex(), static_cast<int>(_colours->size()) - 1);
    _pageIndicator->setSelectedIndex(page);
    if (page != _list->pageIndex())
        _list->scrollToPage(page, TURN_SECONDS);
    _shareButton->setVisible(_colours->at(page).collected);
}

std::shared_ptr<ShareBarDataLoaderClass> ScreenDragonsColoursClass::GetShareBarDataLoader() const
{
    return std::make_shared<ShareBarDragonSkinLoaderClass>(_colours->at(_pageIndicator->selectedIndex()).look, false);
}

} // namespace tovan
