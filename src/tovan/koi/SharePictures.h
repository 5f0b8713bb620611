#pragma once

#include "platform/host/Bitmap.h"

#include <memory>

/// What the pictures that are shared of koi and of dragons are both made with.
namespace tovan::SharePictures {

/// A bitmap of the asset store. Throws when it is not loaded.
std::shared_ptr<const host::Bitmap> Picture(const std::string& name);
/// Signs the picture at its bottom right.
void AddLogo(host::Bitmap& picture);

} // namespace tovan::SharePictures
