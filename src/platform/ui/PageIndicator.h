#pragma once

#include "platform/scene/Texture.h"
#include "platform/ui/TapTracker.h"

namespace ui {

/// A centred row of dots, one for each page. A tap selects the nearest.
class PageIndicator final : public Control {
public:
    struct Dots {
        scene::TexturePtr normal;
        scene::TexturePtr selected;
        double gap = 0;

        bool operator==(const Dots&) const = default;
    };

    explicit PageIndicator(int pageCount, std::string_view styleName = {});

    int pageCount() const { return _pageCount; }
    int selectedIndex() const { return _selectedIndex; }
    /// Kept within the pages. Dispatches `CHANGE` if it is one.
    void setSelectedIndex(int index);

    void setDots(Dots dots) { _dots = std::move(dots); }

private:
    core::Size measure() override;
    void render(scene::Painter& painter) override;
    void onTap(TapPhase phase);
    /// From one dot to the next; less than the theme wants when the row would not fit.
    double pitch() const;
    double firstCentre() const { return contentRect().centre().x - pitch() * (_pageCount - 1) / 2; }

    TapTracker _taps;
    Styled<Dots> _dots{*this};
    int _pageCount;
    int _selectedIndex = 0;
};

} // namespace ui
