#pragma once

#include "platform/host/Bitmap.h"

namespace tovan {

class FishClass;

/// The picture that is shared of a koi: the koi in its pose of the moment, slantwise over a pond, with the game's logo.
host::Bitmap CreateFishShareBitmapData(FishClass& koi);

} // namespace tovan
