#pragma once

#include "platform/core/Files.h"

namespace server {

/// Where a server keeps its accounts and finds its files.
struct Folders {
    /// Made if it is missing.
    core::Path home;
    /// The shipped data files, ServerData.json, Neighbours.json and news/.
    core::Path data;
    /// Optional: files here replace those of the same name in `data`.
    core::Path dataOverrides;
    /// Optional: the baked banners and pictures.
    core::Path web;

    core::Path dataFile(const core::Path& name) const
    {
        return !dataOverrides.empty() && exists(dataOverrides / name) ? dataOverrides / name : data / name;
    }
};

} // namespace server
