/*
 * Puts a list of koi pattern rows on the screen and starts the delayed calls that fill it; the
 * base supplies the rows' data and answers their taps.
 */
#include "tovan/screens/collections/ScreenCollectionPatternsClass.h"

#include "lib/locale/Loc.h"
#include "tovan/screens/collections/KoiRows.h"
#include "tovan/ui/ScreenEvents.h"

namespace tovan {

ScreenCollectionPatternsClass::ScreenCollectionPatternsClass()
    : PatternsScreen(CollectionKind::Koi, lib::Loc::T("Patterns", "IDS_COLLECTION_PATTERNS_HEADER"),
                     screen_events::SHOW_COLLECTION_COLOURS)
{
}

void ScreenCollectionPatternsClass::initializeHandler()
{
    PatternsScreen::initializeHandler();
    AddList<ListItemRendererCollectionPattern>();
    StartAddNextListItemDelayedCall(FIRST_ROW_SECONDS);
}

} // namespace tovan
