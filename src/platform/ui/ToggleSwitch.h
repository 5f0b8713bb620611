#pragma once

#include "platform/scene/Tween.h"
#include "platform/ui/TapTracker.h"
#include "platform/ui/TextView.h"

namespace ui {

/// A thumb that slides along a track, with the word for its state beside it. A tap turns it over.
class ToggleSwitch final : public Control {
public:
    struct Skins {
        View offTrack;
        View onTrack;
        /// Keeps its size, and runs inside the padding.
        View thumb;

        bool operator==(const Skins&) const = default;
    };

    explicit ToggleSwitch(std::string_view styleName = {});

    bool isSelected() const { return _selected; }
    /// Dispatches `CHANGE` if it is one.
    void setSelected(bool selected);
    /// Follows a state that changed elsewhere, and dispatches nothing.
    void showSelected(bool selected);

    void setTexts(std::string on, std::string off);
    std::string shownText() const override { return _selected ? _onText : _offText; }

    void setSkins(Skins skins) { _skins = std::move(skins); }
    void setLabelFormat(host::TextFormat format) { _labelFormat = std::move(format); }
    /// Kept clear between the word and the track's end, which a word set to fit would otherwise touch.
    void setLabelMargin(double margin) { _labelMargin = margin; }

private:
    core::Size measure() override;
    void layoutChildren() override;
    View currentBackground() const override { return _selected ? _skins->onTrack : _skins->offTrack; }
    void onTap(TapPhase phase);

    TapTracker _taps;
    std::shared_ptr<TextView> _text;
    ViewSlot _thumb;
    Styled<Skins> _skins{*this};
    Styled<host::TextFormat> _labelFormat{*this};
    Styled<double> _labelMargin{*this, 0};
    std::string _onText;
    std::string _offText;
    scene::Tween _slide;
    /// From 0, off at the left, to 1.
    double _thumbPlace = 0;
    bool _selected = false;
};

} // namespace ui
