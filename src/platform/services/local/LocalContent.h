#pragma once

#include "platform/core/Files.h"
#include "platform/core/Value.h"

namespace services {

/// How long a stand-in takes over a request, so that it feels like the real thing.
inline constexpr double ANSWER_DELAY_MS = 200;

/// A file of the assets' "data" folder. Null when it is missing.
core::Value readLocalData(std::string_view fileName);

/// What the stand-ins sell and show (docs/store.md).
inline core::Value readLocalContent()
{
    return readLocalData("LocalServices.json");
}

/// What a stand-in remembers between runs. Null when the file is missing or damaged.
core::Value readKept(const core::Path& file);
/// For what a stand-in can do without: when the disk is full, it is remembered for this run only.
void keep(const core::Path& file, const core::Value& state);

} // namespace services
