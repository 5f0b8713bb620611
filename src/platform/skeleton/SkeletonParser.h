#pragma once

#include "platform/core/Value.h"
#include "platform/skeleton/SkeletonData.h"

namespace armature {

/// Reads the content of a skeleton file. Anything malformed, a misspelt key included, throws `std::runtime_error`
/// naming the source and the bone or animation at fault.
SkeletonData parseSkeleton(const core::Value& skeleton, std::string_view sourceName);

} // namespace armature
