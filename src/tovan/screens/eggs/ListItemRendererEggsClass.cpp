/*
 * Draws one egg slot with two faces laid over each other, one for an egg and one for an empty
 * slot, and shows the one that suits the item. Both faces are built once; new data replaces only
 * the egg and the slot's number. Each frame then moves the countdown and the bar on until the egg
 * is ready.
 */
#include "tovan/screens/eggs/ListItemRendererEggsClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "lib/utils/Times.h"
#include "tovan/model/EggDataClass.h"
#include "tovan/model/Settings.h"
#include "tovan/pond/EggClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

using lib::ControlsHelper;
using lib::Loc;

namespace {

constexpr double LIST_ITEM_HEIGHT = 88;
constexpr double PROGRESS_BAR_HEIGHT = 18;
constexpr double EMPTY_ALPHA = 0.5;

// As shares of the row's width.
constexpr double EGG_CENTRE = 0.14;
constexpr double TEXT_LEFT = 0.285;
constexpr double TEXT_RIGHT_MARGIN = 0.16;
constexpr double BAR_RIGHT_MARGIN = 0.343;
constexpr double ARROW = 0.885;
constexpr double BRACKET_MARGIN = 0.078125;
constexpr double EMPTY_MARGIN = 0.35;

} // namespace

void ListItemRendererEggsClass::initialize()
{
    ListItemRendererBaseClass::initialize();
    setHeight(LIST_ITEM_HEIGHT);
    for (auto* face : {&_eggFace, &_emptyFace}) {
        *face = addChild(scene::make<ui::LayoutGroup>());
        (*face)->setAnchors(ui::Anchors::fill());
    }
    InitialiseEggFace();
    InitialiseEmptyFace();
    listen(ENTER_FRAME, *this, &ListItemRendererEggsClass::EnterFrameHandler);
}

void ListItemRendererEggsClass::InitialiseEggFace()
{
    const ui::Offset left = ui::share(TEXT_LEFT);
    const ui::Offset right = ui::share(TEXT_RIGHT_MARGIN);
    _progress = ControlsHelper::CreateProgressBar({.style = styles::FISH_STATS_PROGRESS_BAR, .parent = _eggFace});
    _progress->setHeight(PROGRESS_BAR_HEIGHT);
    // The countdown ends at the row's middle and the bar starts 4 below it: in a row 88 high, at
    // 44 and 48.
    _progress->setAnchors({.left = left, .right = ui::share(BAR_RIGHT_MARGIN), .top = ui::share(0.5, 4)});
    _countdown = ControlsHelper::CreateLabel({}, styles::FISH_SLOTS_FISH_NAME_LABEL, _eggFace);
    _countdown->setAnchors({.left = left, .right = right, .bottom = ui::share(0.5)});
    _readyLabel =
        ControlsHelper::CreateLabel(Loc::T("Ready!", "IDS_EGG_LIST_EGG_READY"), styles::BIG_WHITE_LEFT_LABEL, _eggFace);
    _readyLabel->setAnchors({.left = left, .right = right, .verticalCentre = 0});
    _arrow = _eggFace->addChild(art::thinArrowTexture.Image());
}

void ListItemRendererEggsClass::InitialiseEmptyFace()
{
    _emptyFace->setAlpha(EMPTY_ALPHA);
    const auto add = [this](std::string text, ui::Anchors anchors) {
        auto label = ControlsHelper::CreateLabel(std::move(text), styles::FISH_SLOTS_EMPTY_LABEL, _emptyFace);
        // Set here for all three labels, so callers give only the horizontal anchors.
        anchors.verticalCentre = 0;
        label->setAnchors(anchors);
        return label;
    };
    // Made without text, since the number depends on the row's index, which `commitData` reads.
    _slotNumber = add({}, {.left = ui::share(BRACKET_MARGIN)});
    add(Loc::T("Empty", "IDS_EGG_LIST_EMPTY"), {.left = ui::share(EMPTY_MARGIN), .right = ui::share(EMPTY_MARGIN)});
    add("]", {.right = ui::share(BRACKET_MARGIN)});
}

void ListItemRendererEggsClass::commitData()
{
    // The row may be given another item, and the old egg would otherwise stay on it as a child.
    if (_egg)
        _egg->dispose();
    _egg = item() ? addChild(scene::make<EggClass>(item())) : nullptr;
    // Readiness latches in `EnterFrameHandler`, so it must be cleared here or a new egg would
    // inherit it.
    _eggReady = false;
    _eggFace->setVisible(_egg != nullptr);
    _emptyFace->setVisible(!_egg);

    // Indices start at 0 and slots at 1: index 2 reads "[3.". The last slot has no divider beneath
    // it.
    const int slot = static_cast<int>(index()) + 1;
    _slotNumber->setText(fmt::format("[{}.", slot));
    _divider->setVisible(slot < Settings::MAX_EGG_SLOTS);
    // Fills in the countdown at once, so the row does not show the former egg's values until the
    // next frame.
    EnterFrameHandler();
}

void ListItemRendererEggsClass::postLayout()
{
    // The egg and the arrow have no anchors, so they are placed by hand from the row's laid-out
    // size.
    if (_egg)
        _egg->setPosition(EGG_CENTRE * width(), height() / 2);
    ui::centreAt(*_arrow, {ARROW * width(), height() / 2});
}

void ListItemRendererEggsClass::EnterFrameHandler()
{
    if (!_egg)
        return;
    _egg->FrameUpdate();
    const int seconds = item()->ClientSecondsRemainingUntilHatch();
    // Once ready, the egg stays so, even if the seconds were to rise again. At 0 seconds it still
    // counts down, showing a delay of 1 because of the added second; at -1 it is ready.
    _eggReady = _eggReady || seconds < 0;
    _readyLabel->setVisible(_eggReady);
    _countdown->setVisible(!_eggReady);
    _progress->setVisible(!_eggReady);
    if (_eggReady)
        return;
    _countdown->setText(Loc::T("Hatch in", "IDS_EGG_LIST_HATCH_IN") + " " +
                        lib::Common::DelayToFullString(seconds + 1) + " ");
    _progress->setValue(item()->PercentageOfIncubationComplete());
}

} // namespace tovan
