/*
 * Fills the egg list one row at a time through the base class's delayed call, each
 * `AddNextListItem` starting the next until every slot has a row. The rows follow the order of the
 * nest's eggs, and a tap on one hands its record to the detail screen through `Context`.
 */
#include "tovan/screens/eggs/ScreenEggsClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

using lib::ControlsHelper;
using lib::Loc;

ScreenEggsClass::ScreenEggsClass()
{
    _headerTitle = Loc::T("Egg List", "IDS_EGG_LIST_HEADER");
    _enableBackgroundCaustics = true;
}

void ScreenEggsClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    const Nest& nest = GameClass::Obj->GameData().Eggs();
    if (nest.IsFull())
        ControlsHelper::CreateLabel(Loc::TU("FULL", "IDS_EGG_LIST_FULL"), styles::HEADER_WARNING_LABEL,
                                    header().rightItems());
    ControlsHelper::CreateLabel(fmt::format("{}/{}", nest.EggList().size(), Settings::MAX_EGG_SLOTS), {},
                                header().rightItems())
        ->setPadding({.left = 4, .right = 10});

    _list = content().addChild(scene::make<ui::List<ListItemRendererEggsClass>>());
    _list->setAnchors(ui::Anchors::fill());
    _list->setScrollable(false);
    _list->listenToRows(ui::TRIGGERED, {*this, &ScreenEggsClass::OnRowTriggered});
    StartAddNextListItemDelayedCall(FIRST_ROW_SECONDS);
}

void ScreenEggsClass::AddNextListItem()
{
    const auto& eggs = GameClass::Obj->GameData().Eggs().EggList();
    // Past the last egg a null item stands for a free slot: with two eggs, the rows from index 2
    // on are empty. `OnRowTriggered` ignores taps on those.
    _list->items().add(_nextAddListItemIndex < std::ssize(eggs) ? eggs[_nextAddListItemIndex] : nullptr);
    if (++_nextAddListItemIndex < Settings::MAX_EGG_SLOTS)
        StartAddNextListItemDelayedCall();
}

void ScreenEggsClass::OnRowTriggered(ListItemRendererEggsClass& row)
{
    if (!row.item())
        return;
    // Stops the pending row, so that none is added once the player has moved on. `Context` must be
    // set before the event, as the detail screen reads it in its constructor.
    StopAddNextListItemDelayedCall();
    GameClass::Obj->GameData().Context = row.item();
    dispatch(screen_events::SHOW_EGG_DETAIL);
}

} // namespace tovan
