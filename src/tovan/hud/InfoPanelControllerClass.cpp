/*
 * Keeps the list of notification panels, shows new ones one at a time and unrolls the whole stack
 * when the button is tapped. A panel's index in the list is its slot. New panels wait in
 * `_peekQueue`, and `HandleNextQueuedPanel` lets the next one out when no stack move, peek or
 * removal is in the way; whatever ends one of these calls it again. `Move` and `Rest` change the
 * state and switch the button off and on.
 */
#include "tovan/hud/InfoPanelControllerClass.h"

#include "lib/audio/AudioClass.h"
#include "platform/scene/Stage.h"
#include "tovan/hud/CornerButton.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

namespace tovan {

namespace {

constexpr core::Point HOLDER_POSITION{63, -68};
constexpr double STEP = InfoPanelClass::STEP;

} // namespace

InfoPanelControllerClass::InfoPanelControllerClass()
    : _button(addChild(scene::make<CornerButton>(art::taskButtonTexture, "infoButton"))),
      _holder(addChild(scene::make<scene::Sprite>()))
{
    // The origin is the button's bottom left corner, so the stack grows upwards into negative y.
    _button->setPosition(CornerButton::SIZE / 2, -CornerButton::SIZE / 2);
    _holder->setPosition(HOLDER_POSITION);
    Place();

    _button->listen(ui::TRIGGERED, *this, &InfoPanelControllerClass::OnInfoButton);
    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &InfoPanelControllerClass::Place);
    GameClass::Obj->GameData().listen(GameDataClass::EVENT_EGG_READY, *this, &InfoPanelControllerClass::OnEggReady);
}

void InfoPanelControllerClass::onDispose()
{
    _peekQueue.clear();
    // Rolled-in panels have no parent, so they are disposed of through the list. It is emptied
    // first, so nothing called meanwhile finds them in it.
    for (const Entry& entry : std::exchange(_list, {}))
        entry.panel->dispose();
    Sprite::onDispose();
}

void InfoPanelControllerClass::Place()
{
    setPosition(CornerButton::MARGIN, scene::Stage::current().stageHeight() - CornerButton::MARGIN);
}

void InfoPanelControllerClass::OnEggReady()
{
    GameDataClass& gameData = GameClass::Obj->GameData();
    const int eggId = gameData.Eggs().NextEggIdToBeReady();
    const auto* shown = std::get_if<Nest::Egg>(&gameData.Context);
    // No notice is needed when the player is already looking at this very egg.
    if (AppClass::Obj->RootInstance().activeScreenID() == RootClass::EGG_DETAIL && shown && *shown &&
        (*shown)->Egid() == eggId)
        return;
    GameClass::Obj->Audio().Play("Qor_UI_NewEgg");
    AddUniqueInfoPanel<InfoPanelEggReadyClass>()->SetReadyEggId(eggId);
}

// The list

void InfoPanelControllerClass::Add(Entry entry)
{
    if (SlotOf(*entry.panel) >= 0)
        return;
    // Queued before the entry is moved from in the next line.
    _peekQueue.push_back(entry.panel);
    _list.push_back(std::move(entry));
    HandleNextQueuedPanel();
}

void InfoPanelControllerClass::PeekAgain(Panel panel)
{
    // An extended stack has the panel in sight already.
    if (IsStackOut())
        return;
    _peekQueue.push_back(std::move(panel));
    HandleNextQueuedPanel();
}

void InfoPanelControllerClass::RemoveInfoPanel(InfoPanelClass& panel)
{
    const int slot = SlotOf(panel);
    if (slot < 0)
        return;
    // This copy keeps the panel alive after its entry is erased, and is what the queue is searched
    // for.
    const Panel removed = _list[slot].panel;
    _list.erase(_list.begin() + slot);
    std::erase(_peekQueue, removed);
    // Fading cancels the peek's tween, so its own callback would not clear this, and the queue
    // would stand still.
    if (_peeking == &panel)
        _peeking = nullptr;

    if (panel.parent()) {
        panel.FadeAway();
        _removal.cancel();
        // Until this fires, `_removal` holds back the next panel, so that it does not appear in
        // the middle of the shifting.
        _removal = scene::delayCall(CloseGap(slot), {*this, &InfoPanelControllerClass::HandleNextQueuedPanel});
    } else {
        panel.dispose();
    }

    if (_list.empty()) {
        ResetButtonPulsing();
        MinimiseAllInfoPanels();
    }
    HandleNextQueuedPanel();
}

double InfoPanelControllerClass::CloseGap(int slot)
{
    // After slot 1 of four is removed, the two panels above it shift at 0.15 and 0.3 seconds, and
    // the result is 0.3 + 0.3 = 0.6. The loop ends at the first panel that is not on show.
    double delay = 0;
    // Outside the stack, the only panel in sight is one that peeks, and it stays at the bottom.
    for (; IsStackOut() && slot < Count() && _list[slot].panel->parent(); ++slot)
        _list[slot].panel->ShiftTo(slot, delay += STEP);
    return delay + InfoPanelClass::SHIFT_TIME;
}

void InfoPanelControllerClass::Reset(bool clearAll)
{
    _peekQueue.clear();
    _peeking = nullptr;
    _removal.cancel();
    _holder->removeChildren();
    for (const auto& [panel, fishSpecific] : _list) {
        // Stops the moves of panels that stay listed too, since their callbacks belong to a state
        // that is being dropped.
        panel->Halt();
        if (clearAll || fishSpecific)
            panel->dispose();
    }
    // Disposal marks which entries go. The others remain in the list, rolled in and no longer
    // queued.
    std::erase_if(_list, [](const Entry& entry) { return entry.panel->isDisposed(); });
    ResetButtonPulsing();
    Rest(State::Minimised);
}

int InfoPanelControllerClass::SlotOf(const InfoPanelClass& panel) const
{
    const auto found = std::ranges::find(_list, &panel, [](const Entry& entry) { return entry.panel.get(); });
    return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
}

// The stack

void InfoPanelControllerClass::OnInfoButton()
{
    // A tap while the stack is moving matches neither state and does nothing.
    if (_state == State::Minimised) {
        GameClass::Obj->Audio().Play("Qor_UI_WhatsUp");
        ExtendAll();
    } else if (_state == State::Extended) {
        MinimiseAllInfoPanels();
    }
}

void InfoPanelControllerClass::ExtendAll()
{
    if (_list.empty())
        return;
    // Every listed panel is about to be shown, so none needs to peek.
    _peekQueue.clear();
    for (int slot = 0; slot < Count(); ++slot)
        _holder->addChild(_list[slot].panel)->Unroll(slot, STEP * slot);
    // Lasts until the topmost panel lies open: for three panels, 2 * 0.15 + 0.5 = 0.8 seconds.
    Move(State::Extending, STEP * (Count() - 1) + InfoPanelClass::UNROLL_TIME, State::Extended);
    ResetButtonPulsing();
}

void InfoPanelControllerClass::MinimiseAllInfoPanels()
{
    // `RollIn` cancels the tween that would have reported the end of the peek.
    _peeking = nullptr;
    if (_list.empty()) {
        Rest(State::Minimised);
        return;
    }
    // The top panel goes first. Of three, slot 2 starts at once and slot 0 after 0.3 seconds,
    // which makes 0.6 in all.
    for (int slot = 0; slot < Count(); ++slot)
        if (_list[slot].panel->parent())
            _list[slot].panel->RollIn(STEP * (Count() - 1 - slot));
    Move(State::Minimising, STEP * (Count() - 1) + InfoPanelClass::ROLL_IN_TIME, State::Minimised);
}

void InfoPanelControllerClass::Move(State moving, double seconds, State resting)
{
    _state = moving;
    _button->setEnabled(false);
    // Timed apart from the panels, any of which may be removed on the way.
    _stateChange.cancel();
    _stateChange = scene::delayCall(seconds, {*this, [this, resting] { Rest(resting); }});
}

void InfoPanelControllerClass::Rest(State state)
{
    // `Reset` and an empty list come here directly, perhaps during a move. The old timer must not
    // fire later, and while active it would also block the queue below.
    _stateChange.cancel();
    _state = state;
    _button->setEnabled(true);
    // Panels added during the move have been waiting for this.
    HandleNextQueuedPanel();
}

void InfoPanelControllerClass::HandleNextQueuedPanel()
{
    if (_stateChange.isActive() || _peeking)
        return;
    // Checked before the removal, so an empty queue frees the button without waiting for the gap
    // to close.
    if (_peekQueue.empty()) {
        _button->setEnabled(true);
        return;
    }
    if (_removal.isActive())
        return;

    const Panel panel = _holder->addChild(_peekQueue.front());
    _peekQueue.pop_front();
    _peeking = panel;
    _button->setEnabled(false);
    const core::Callback<> onDone(*this, [this, done = panel.get()] {
        // A held tap may have removed the panel, and let the next one out.
        if (_peeking == done)
            _peeking = nullptr;
        HandleNextQueuedPanel();
    });
    // In an open stack the new panel takes its place at the top and stays; otherwise it peeks and
    // rolls in again.
    if (_state == State::Extended)
        panel->Unroll(SlotOf(*panel), 0, onDone);
    else
        panel->Peek(onDone);
}

// The button

void InfoPanelControllerClass::PulsateInfoButton(int repeatCount, bool autoRepeatWhenMinimised)
{
    // An endless reminder makes sense only while the panels are out of sight. In the other cases
    // the count applies, with no pause between bounces.
    if (autoRepeatWhenMinimised && !IsStackOut())
        _button->Pulse(scene::Tween::FOREVER, CornerButton::SECONDS_BETWEEN_REMINDERS);
    else
        _button->Pulse(repeatCount, 0);
}

void InfoPanelControllerClass::ResetButtonPulsing()
{
    _button->StopPulsing();
}

} // namespace tovan
