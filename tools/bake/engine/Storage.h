#pragma once

#include "platform/core/Files.h"

#include <vector>

namespace bake {

/// Every file in the folder and its subfolders, sorted. Empty when there is no such folder.
std::vector<core::Path> filesUnder(const core::Path& folder);

/// Makes the missing folders too. Unlike a player's files, these are readable by all and not flushed to the disk.
void writeFile(const core::Path& path, std::string_view content);

/// A short text that changes whenever the content does.
std::string hashOf(std::string_view content);
/// The same for the names and contents of all the files in a folder, wherever the folder is.
std::string hashOfFolder(const core::Path& folder);

} // namespace bake
