#pragma once

#include "platform/core/Files.h"
#include "platform/host/Bitmap.h"

// Any thread may read and write pictures.

namespace host {

/// Reads a PNG or a JPEG, whoever made it. Throws `std::runtime_error`, naming the source, when the bytes are neither,
/// are damaged, or hold a picture of more than 8192 pixels a side or 4096 x 4096 in all.
Bitmap decodeImage(std::string_view bytes, std::string_view sourceName);
Bitmap loadImage(const core::Path& path);

std::string encodePng(const Bitmap& bitmap);
void savePng(const Bitmap& bitmap, const core::Path& path);

} // namespace host
