#include "tovan/pond/PondSymbolClass.h"

#include "tovan/shell/AssetManagerClass.h"

namespace tovan {

void PondSymbolClass::initialize()
{
    addChild(scene::make<scene::Image>(AssetManagerClass::Obj->getTexture("SymbolBase")))->alignPivot();
    _sign = addChild(scene::make<scene::Image>());
    ShowSign();
}

void PondSymbolClass::Activate()
{
    _activated = true;
    ShowSign();
}

void PondSymbolClass::ShowSign()
{
    const std::string name = "Symbol" + std::to_string(_index + 1) + (_activated ? "on" : "off");
    _sign->setTexture(AssetManagerClass::Obj->getTexture(name));
    _sign->alignPivot();
}

} // namespace tovan
