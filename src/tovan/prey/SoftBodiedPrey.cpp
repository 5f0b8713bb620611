/*
 * Builds the bent picture from two assets and ties its lifetime to the prey's.
 */
#include "tovan/prey/SoftBodiedPrey.h"

#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

// Must run before the first FrameRender, which uses _body unchecked.
void SoftBodiedPrey::ShowBody(const std::string& name)
{
    const auto keys = AssetManagerClass::Obj->getObject(name + "Skeleton");
    const auto texture = AssetManagerClass::Obj->getTexture(name);
    if (!keys || !texture)
        throw std::runtime_error("The assets of the prey \"" + name + "\" are missing");
    _body.emplace(*keys, texture, name, *this, [] { return GameClass::Obj->GetCurrentTime(); });
}

void SoftBodiedPrey::DestroyDataWhenDie()
{
    // The body was built on this prey, so it goes before the base class clears up.
    _body.reset();
    PreyBaseClass::DestroyDataWhenDie();
}

} // namespace tovan
