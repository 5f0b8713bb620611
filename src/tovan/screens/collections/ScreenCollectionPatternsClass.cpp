#include "tovan/screens/collections/ScreenCollectionPatternsClass.h"

#include "lib/locale/Loc.h"
#include "tovan/screens/collections/KoiRows.h"

namespace tovan {

ScreenCollectionPatternsClass::ScreenCollectionPatternsClass()
    : PatternsScreen(CollectionKind::Koi, lib::Loc::T("Patterns", "IDS_COLLECTION_PATTERNS_HEADER"),
                     "showCollectionColours")
{
}

void ScreenCollectionPatternsClass::initializeHandler()
{
    PatternsScreen::initializeHandler();
    AddList<ListItemRendererCollectionPattern>();
    StartAddNextListItemDelayedCall(FIRST_ROW_SECONDS);
}

} // namespace tovan
