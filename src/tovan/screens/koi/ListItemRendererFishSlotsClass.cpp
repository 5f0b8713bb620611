/*
 * Fills one row of the koi list and switches it between three faces as items arrive. The faces are
 * built once in initialize; commitData then shows the one that fits the item and refreshes its
 * contents, and postLayout places the koi. Taps take two paths: an unlocked row passes them to the
 * base class, while a locked row lets through just the trigger that its own button sends. The flag
 * _triggerUnlockSlots tells the two apart.
 */
#include "tovan/screens/koi/ListItemRendererFishSlotsClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "platform/scene/RaisedFlag.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/LabelPremiumCurrencyClass.h"
#include "tovan/ui/LevelGaugeClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::ControlsHelper;
using lib::Loc;

namespace {

constexpr double HEIGHT = 104;
constexpr double FADE_SECONDS = 0.2;
constexpr double MARGIN = 16;
/// The head of the koi, from the row's top right corner. There its fins clear both the name and the divider.
constexpr core::Point KOI_HEAD{-80, 57};
constexpr double KOI_SCALE = 0.66;

} // namespace

ListItemRendererFishSlotsClass::ListItemRendererFishSlotsClass()
{
    _playTouchEffect = true;
}

void ListItemRendererFishSlotsClass::initialize()
{
    ListItemRendererBaseClass::initialize();
    setHeight(HEIGHT);
    InitialiseKoiFace();
    InitialiseEmptyFace();
    InitialiseUnlockButton();
    setAlpha(0);
    scene::tween(*this, FADE_SECONDS).alpha(1);
}

std::shared_ptr<ui::LayoutGroup> ListItemRendererFishSlotsClass::AddFace()
{
    auto face = ControlsHelper::CreateLayoutGroup({}, this);
    face->setAnchors(ui::Anchors::fill());
    // Faces cover the whole row, so they must let touches pass to the row beneath them.
    face->setTouchable(false);
    return face;
}

void ListItemRendererFishSlotsClass::InitialiseKoiFace()
{
    _koiFace = AddFace();
    _levelGauge = _koiFace->addChild(scene::make<LevelGaugeClass>(0.8, true));
    _levelGauge->setAnchors({.left = MARGIN, .verticalCentre = 0});
    const auto arrow = ControlsHelper::CreateImageLoader(art::thinArrowTexture.Texture(), _koiFace);
    arrow->setAnchors({.right = MARGIN, .verticalCentre = 0});
    _fishNameLabel = ControlsHelper::CreateLabel({}, styles::FISH_SLOTS_FISH_NAME_LABEL, _koiFace);
    _fishNameLabel->setAnchors({.left = ui::from(*_levelGauge, MARGIN), .right = ui::from(*arrow, 8), .top = 5});
}

void ListItemRendererFishSlotsClass::InitialiseEmptyFace()
{
    _emptyFace = AddFace();
    _emptyFace->setAlpha(0.5);
    const auto add = [this](std::string text, ui::Anchors anchors) {
        anchors.verticalCentre = -2;
        ControlsHelper::CreateLabel(std::move(text), styles::FISH_SLOTS_EMPTY_LABEL, _emptyFace)->setAnchors(anchors);
    };
    add("[", {.left = 2 * MARGIN});
    add(Loc::T("Empty", "IDS_FISH_SLOTS_EMPTY"), {.left = 4 * MARGIN, .right = 4 * MARGIN});
    add("]", {.right = 2 * MARGIN});
}

void ListItemRendererFishSlotsClass::InitialiseUnlockButton()
{
    _slotPriceLabel = scene::make<LabelPremiumCurrencyClass>();
    // The button is a child of the row and not of a face, because faces take no touches.
    const auto button = ControlsHelper::CreateEffectsButton(
        {.label = Loc::T("Add koi slot", "IDS_FISH_SLOTS_UNLOCK"),
         .style = styles::LARGE_BUTTON,
         .handler = {*this, &ListItemRendererFishSlotsClass::UnlockSlotButtonTriggeredHandler},
         .parent = this,
         .icon = _slotPriceLabel,
         .iconPosition = ui::IconPosition::Right});
    button->EffectButtonTriggered().SetEffectScaleLarge(1.1);
    button->setAnchors({.left = MARGIN, .right = MARGIN, .top = 10, .bottom = 12});
    _unlockSlotButton = button;
}

void ListItemRendererFishSlotsClass::commitData()
{
    const auto& [koi, unlocked] = item();
    // The three conditions exclude one another for an empty or a filled slot, and all are set anew
    // each time, so a row that gets another item keeps no face of the former one. The old name and
    // level may stay in a hidden koi face.
    _koiFace->setVisible(koi != nullptr);
    _emptyFace->setVisible(!koi && unlocked);
    _unlockSlotButton->setVisible(!unlocked);
    _touchEffect->SetEnabled(unlocked);
    CreateFishFromGenetics(koi);
    _fishGlow->setVisible(koi != nullptr);
    if (koi) {
        _levelGauge->Reset(*koi);
        _fishNameLabel->setText(koi->DisplayName() + " ");
    } else if (!unlocked) {
        // Without a next price the label shows 0.
        _slotPriceLabel->UpdateValue(GameShopClass::NextFishSlotPrice().value_or(0));
    }
}

void ListItemRendererFishSlotsClass::postLayout()
{
    // The koi hangs from the right edge, so its place depends on the width that layout has
    // settled: in a row 400 wide the head lies at x = 320.
    SetupFishAndGlow(width() + KOI_HEAD.x, KOI_HEAD.y, KOI_SCALE, KOI_SCALE);
}

void ListItemRendererFishSlotsClass::TouchTriggeredHandler(core::Event& event)
{
    // A tap on a locked row outside its button ends here, before listeners further on hear of it.
    // The trigger that the button sends arrives with the flag set, matches neither branch and
    // travels on.
    if (item().unlocked)
        ListItemRendererBaseClass::TouchTriggeredHandler(event);
    else if (!_triggerUnlockSlots)
        event.stopImmediatePropagation();
}

void ListItemRendererFishSlotsClass::UnlockSlotButtonTriggeredHandler()
{
    // The flag has to be up before the dispatch, since TouchTriggeredHandler would otherwise stop
    // the row's own event and the list would not learn of the purchase.
    const scene::RaisedFlag handingOver(_triggerUnlockSlots);
    dispatch(ui::TRIGGERED);
}

} // namespace tovan
