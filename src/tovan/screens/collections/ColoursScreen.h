#pragma once

#include "platform/ui/Collection.h"
#include "tovan/screens/collections/CollectionHalf.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

/// The base of the two screens that show the colours of the half handed over to them. It fills `_colours` one by one;
/// without a half there are none.
class ColoursScreen : public ScreenBasePanelClass {
protected:
    using Colours = ui::Collection<CollectionColour>;

    explicit ColoursScreen(CollectionKind kind) : _half(OpenHandedOverHalf(kind))
    {
        _enableBackgroundCaustics = true;
        if (_half)
            _headerTitle = PatternNameOf(*_half);
    }

    void initializeHandler() override
    {
        ScreenBasePanelClass::initializeHandler();
        if (_half)
            StartAddNextListItemDelayedCall(FIRST_ROW_SECONDS);
    }

    void AddNextListItem() override
    {
        _colours->add(ColourOf(*_half, _nextAddListItemIndex));
        if (++_nextAddListItemIndex < COLOURS_IN_HALF)
            StartAddNextListItemDelayedCall();
    }

    const std::shared_ptr<Colours> _colours = std::make_shared<Colours>();

private:
    std::optional<CollectionContext> _half;
};

} // namespace tovan
