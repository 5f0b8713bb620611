#pragma once

#include "lib/controls/ControlsHelper.h"
#include "platform/ui/List.h"
#include "tovan/ui/Styles.h"

namespace tovan {

/// A row of a shop list: one big button.
template <class Row>
std::shared_ptr<Row> ShopListRowFactory(lib::ItemFields<typename Row::Item> fields = {})
{
    return lib::ControlsHelper::CreateEffectsListItemRendererSubclass<Row>(styles::LARGE_BUTTON_LIST_ITEM_RENDERER,
                                                                           std::move(fields));
}

/// A list of big buttons that fills its parent. It takes no other press from the start of a row's press effect until
/// that row acts, so that one press buys one thing.
template <class Row>
std::shared_ptr<ui::List<Row>> AddShopList(ui::LayoutGroup& parent, typename ui::List<Row>::RowFactory factory,
                                           core::Callback<Row&> onTriggered)
{
    // The rows' skins have clear margins, which overlap.
    constexpr double GAP = -15;

    auto list = parent.addChild(scene::make<ui::List<Row>>(std::move(factory)));
    list->setLayout({.gap = GAP, .across = ui::Align::Stretch});
    list->setPadding(ui::Insets::symmetric(4, 8));
    list->setAnchors(ui::Anchors::fill());
    list->listenToRows(lib::EffectEventsTypeClass::EFFECTS_STARTED,
                       {*list, [&shown = *list] { shown.setEnabled(false); }});
    list->listenToRows(ui::TRIGGERED, {*list, [&shown = *list] { shown.setEnabled(true); }});
    list->listenToRows(ui::TRIGGERED, std::move(onTriggered));
    return list;
}

} // namespace tovan
