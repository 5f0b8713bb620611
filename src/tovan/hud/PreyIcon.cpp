/*
 * Finds prey icons in the theme by turning the prey's id into the name under which they are
 * stored.
 */
#include "tovan/hud/PreyIcon.h"

#include "tovan/prey/PreyManagerClass.h"
#include "tovan/ui/TovanMobileTheme.h"

namespace tovan {

namespace {

constexpr int LAST_PREY_ID = 10;

} // namespace

scene::TexturePtr PreyIcon(PreyIconSet set, int preyId)
{
    const TovanMobileTheme& theme = *TovanMobileTheme::Obj;
    const std::string name = PreyManagerClass::PreyNameFromPreyID(preyId);
    return set == PreyIconSet::HeaderHint ? theme.GetHeaderPreyHintTexture(name) : theme.GetTaskEatPreyTexture(name);
}

scene::TexturePtr AnyPreyIcon(PreyIconSet set, int firstPreyId)
{
    // The last id is included: starting from 9 tries 9 and 10, while starting from 11 gives null.
    for (int id = firstPreyId; id <= LAST_PREY_ID; ++id)
        if (auto icon = PreyIcon(set, id))
            return icon;
    return nullptr;
}

} // namespace tovan
