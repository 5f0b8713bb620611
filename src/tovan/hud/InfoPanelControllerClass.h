#pragma once

#include "tovan/hud/InfoPanelClass.h"

#include <deque>

namespace tovan {

class CornerButton;

/// The notifications in the pond's bottom left corner. A new panel peeks out beside the info button for a few seconds,
/// one at a time, and the button unrolls all of them as a stack. The pond screen owns it. InfoPanels.h has the kinds.
class InfoPanelControllerClass final : public scene::Sprite {
public:
    InfoPanelControllerClass();

    /// Ignores a panel that is already listed.
    template <class Kind>
    void AddInfoPanel(const std::shared_ptr<Kind>& panel) requires(!Kind::IsUnique)
    {
        Add({panel, Kind::IsFishSpecific});
    }

    /// Gives the one panel of that kind. If it was listed already it peeks again, with the usual hide delay.
    template <class Kind>
    std::shared_ptr<Kind> AddUniqueInfoPanel(int hideDelay = InfoPanelClass::PANEL_HIDE_DELAY) requires(Kind::IsUnique)
    {
        auto panel = GetFirstInfoPanelOfType<Kind>();
        if (panel) {
            PeekAgain(panel);
        } else {
            panel = scene::make<Kind>(*this);
            panel->SetPanelHideDelay(hideDelay);
            Add({panel, Kind::IsFishSpecific});
        }
        PulsateInfoButton(1, true);
        return panel;
    }

    /// Ignores a panel that is not listed.
    void RemoveInfoPanel(InfoPanelClass& panel);

    template <class Kind>
    void RemoveUniqueInfoPanel()
    {
        if (const auto panel = GetFirstInfoPanelOfType<Kind>())
            RemoveInfoPanel(*panel);
    }

    template <class Kind>
    void RemoveAllInfoPanelOfType()
    {
        for (auto panels = GetAllInfoPanelsOfType<Kind>(); !panels.empty(); panels.pop_back())
            RemoveInfoPanel(*panels.back());
    }

    /// Null when there is none.
    template <class Kind>
    std::shared_ptr<Kind> GetFirstInfoPanelOfType() const
    {
        for (const Entry& entry : _list)
            if (auto panel = std::dynamic_pointer_cast<Kind>(entry.panel))
                return panel;
        return nullptr;
    }

    template <class Kind>
    std::vector<std::shared_ptr<Kind>> GetAllInfoPanelsOfType() const
    {
        std::vector<std::shared_ptr<Kind>> panels;
        for (const Entry& entry : _list)
            if (auto panel = std::dynamic_pointer_cast<Kind>(entry.panel))
                panels.push_back(std::move(panel));
        return panels;
    }

    void MinimiseAllInfoPanels();
    void PulsateInfoButton(int repeatCount = 1, bool autoRepeatWhenMinimised = false);
    void ResetButtonPulsing();
    /// Takes every panel off the screen at once, and drops all of them or only those about the last koi.
    void Reset(bool clearAll);

private:
    enum class State { Minimised, Minimising, Extended, Extending };
    using Panel = std::shared_ptr<InfoPanelClass>;

    struct Entry {
        Panel panel;
        bool fishSpecific;
    };

    void onDispose() override;
    void Place();
    void OnInfoButton();
    void OnEggReady();

    void Add(Entry entry);
    void PeekAgain(Panel panel);
    void ExtendAll();
    /// Enters the moving state, and the resting one so many seconds later.
    void Move(State moving, double seconds, State resting);
    void Rest(State state);
    void HandleNextQueuedPanel();
    /// Moves the panels from that slot on down into their slots, and gives the seconds that it takes.
    double CloseGap(int slot);

    int Count() const { return static_cast<int>(_list.size()); }
    /// -1 unless it is listed.
    int SlotOf(const InfoPanelClass& panel) const;
    bool IsStackOut() const { return _state == State::Extended || _state == State::Extending; }

    std::shared_ptr<CornerButton> _button;
    std::shared_ptr<scene::Sprite> _holder;
    /// In the order of the stack's slots.
    std::vector<Entry> _list;
    /// Listed panels that wait to peek, or to join the extended stack.
    std::deque<Panel> _peekQueue;
    core::Ref<InfoPanelClass> _peeking;
    State _state = State::Minimised;
    scene::Tween _stateChange;
    scene::Tween _removal;
};

} // namespace tovan
