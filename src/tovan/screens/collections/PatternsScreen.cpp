/*
 * Fills the list one row per delayed call from the halves read at construction, and passes a
 * tapped half on through the game data.
 */
#include "tovan/screens/collections/PatternsScreen.h"

#include "tovan/model/GameDataClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

PatternsScreen::PatternsScreen(CollectionKind kind, std::string title, std::string_view coloursEvent)
    : _halves(ListedHalves(kind)), _coloursEvent(coloursEvent)
{
    _headerTitle = std::move(title);
    _enableBackgroundCaustics = true;
}

const CollectionContext* PatternsScreen::NextHalf() const
{
    // Rows are added in order, so their count is the index of the next half.
    return _rows->size() < _halves.size() ? &_halves[_rows->size()] : nullptr;
}

void PatternsScreen::AddNextListItem()
{
    if (NextHalf())
        _rows->add(*NextHalf());
    if (NextHalf())
        StartAddNextListItemDelayedCall();
}

void PatternsScreen::OpenColours(const CollectionContext& half)
{
    StopAddNextListItemDelayedCall();
    // Set before the event, because the colours screen reads it in its constructor.
    GameClass::Obj->GameData().Context = half;
    dispatch(_coloursEvent);
}

} // namespace tovan
