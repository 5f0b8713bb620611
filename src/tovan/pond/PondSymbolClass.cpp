#include "tovan/pond/PondSymbolClass.h"

#include "tovan/shell/AssetManagerClass.h"

namespace tovan {

void PondSymbolClass::initialize()
{
    const auto base = addChild(scene::make<scene::Image>(AssetManagerClass::Obj->getTexture("SymbolBase")));
    base->alignPivot();
    // The sign is drawn to the stone's measure, so the two share a centre.
    _sign = addChild(scene::make<scene::Image>());
    ShowSign();
    _sign->setPivot(base->pivotX(), base->pivotY());
}

void PondSymbolClass::Activate()
{
    if (std::exchange(_activated, true))
        return;
    ShowSign();
    _sign->alignPivot();
}

void PondSymbolClass::ShowSign()
{
    const std::string name = "Symbol" + std::to_string(_index + 1) + (_activated ? "on" : "off");
    _sign->setTexture(AssetManagerClass::Obj->getTexture(name));
}

} // namespace tovan
