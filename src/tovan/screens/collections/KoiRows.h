#pragma once

#include "platform/ui/Button.h"
#include "tovan/screens/collections/CollectionProgress.h"
#include "tovan/ui/ListItemRendererBaseClass.h"

// The rows of the koi collections. Their lists own them.

namespace tovan {

class ColourSwatch;
class LabelPremiumCurrencyClass;

/// A row with a grown koi swimming at its left.
class ListItemRendererCollectionBase : public ListItemRendererBaseClass {
protected:
    void initialize() override;
    void postLayout() override;
};

/// One half of a pattern: its showcase koi, and how far the player has got with it.
class ListItemRendererCollectionPattern final : public ui::Row<CollectionContext, ListItemRendererCollectionBase> {
public:
    ListItemRendererCollectionPattern() { _playTouchEffect = true; }

private:
    void initialize() override;
    void commitData() override;

    std::shared_ptr<CollectionProgress> _progress;
};

/// One colour combination: a koi that can be cloned, or the silhouette of one still to be found. Only its clone button
/// makes it dispatch `ui::TRIGGERED`.
class ListItemRendererCollectionColour final : public ui::Row<CollectionColour, ListItemRendererCollectionBase> {
public:
    ListItemRendererCollectionColour() { _createTouchHandler = _createFishGlow = false; }

private:
    void initialize() override;
    void commitData() override;
    void postLayout() override;
    void CloneButtonTriggeredHandler() { dispatch(ui::TRIGGERED); }

    std::shared_ptr<ui::Label> _fishNameLabel;
    ui::View _completionTick;
    std::shared_ptr<ColourSwatch> _swatch;
    std::shared_ptr<ui::Button> _cloneButton;
    std::shared_ptr<LabelPremiumCurrencyClass> _price;
};

} // namespace tovan
