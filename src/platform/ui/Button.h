#pragma once

#include "platform/ui/TapTracker.h"
#include "platform/ui/TextView.h"

namespace ui {

/// A button's skins or icons. A state without a view of its own falls back on the nearest that has one.
struct StateViews {
    View up;
    View down;
    View disabled;
    View selected;
    View selectedDown;

    bool operator==(const StateViews&) const = default;
};

enum class IconPosition { Left, Right, Top };

/// A skin with a label, an icon or both. A tap dispatches `TRIGGERED`, and on a toggle then turns the selection over.
/// Other children, such as a badge, are left where they are put.
class Button : public Control {
public:
    explicit Button(std::string_view styleName = {}, std::string label = {});

    const std::string& label() const { return *_label; }
    void setLabel(std::string label) { _label = std::move(label); }
    std::string shownText() const override { return withoutTrailingSpace(label()); }

    const StateViews& icons() const { return *_icons; }
    void setIcons(StateViews icons) { _icons = std::move(icons); }
    void setIconPosition(IconPosition position) { _iconPosition = position; }

    void setToggle(bool toggle) { _toggle = toggle; }
    bool isSelected() const { return _selected; }
    /// Dispatches `CHANGE` if it is one.
    void setSelected(bool selected);

    void setSkins(StateViews skins) { _skins = std::move(skins); }
    void setLabelFormat(host::TextFormat format) { _labelFormat = std::move(format); }
    void setLabelWrap(bool wrap) { _labelWrap = wrap; }
    /// Between the icon and the label.
    void setGap(double gap) { _gap = gap; }
    /// Where icon and label lie in a wider button; centred at first. `Stretch` puts them at opposite ends.
    void setContentAlign(Align align) { _contentAlign = align; }
    /// Of the label, and of an icon without a disabled form, while the button is disabled.
    void setDisabledAlpha(double alpha) { _disabledAlpha = alpha; }

protected:
    core::Size measure() override;
    void layoutChildren() override;
    View currentBackground() const override;

    /// Room at the right end that a subclass keeps for itself.
    virtual core::Size reservedRoom() { return {}; }
    double gap() const { return *_gap; }
    double contentAlpha() const { return isEnabled() ? 1 : *_disabledAlpha; }

private:
    struct Content {
        core::Size icon;
        core::Size text;
        /// Both together.
        core::Size size;
    };

    void onTap(TapPhase phase);
    View viewForState(const StateViews& views) const;
    Axis contentAxis() const;
    Content fitContent();

    TapTracker _taps;
    /// Holds the icon and the text, and takes no touches.
    std::shared_ptr<scene::Sprite> _face;
    std::shared_ptr<TextView> _text;
    ViewSlot _icon;
    Styled<std::string> _label{*this};
    Styled<StateViews> _icons{*this};
    Styled<StateViews> _skins{*this};
    Styled<IconPosition> _iconPosition{*this, IconPosition::Left};
    Styled<host::TextFormat> _labelFormat{*this};
    Styled<bool> _labelWrap{*this};
    Styled<double> _gap{*this};
    Styled<Align> _contentAlign{*this, Align::Centre};
    Styled<double> _disabledAlpha{*this, 0.5};
    bool _toggle = false;
    bool _selected = false;
};

} // namespace ui
