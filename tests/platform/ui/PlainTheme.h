#pragma once

#include "platform/scene/Texture.h"
#include "platform/ui/Theme.h"

/// Flat, rounded shapes in a few colours: enough of a look for every control to be seen and touched.
ui::Theme plainTheme();

scene::TexturePtr discTexture(double diameter, scene::Colour colour);
ui::View disc(double diameter, scene::Colour colour);
