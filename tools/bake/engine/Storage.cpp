/*
 * Lists, writes and hashes files; hashOfFolder builds on the sorted list and on hashOf.
 */
#include "bake/engine/Storage.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace bake {

std::vector<core::Path> filesUnder(const core::Path& folder)
{
    std::vector<core::Path> files;
    if (is_directory(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    // Directories are walked in no set order, and hashOfFolder needs the same order each time.
    std::ranges::sort(files);
    return files;
}

void writeFile(const core::Path& path, std::string_view content)
{
    create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out a write error while it can still be thrown; the stream's destructor
    // would swallow it.
    if (!(file << content << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

std::string hashOf(std::string_view content)
{
    // FNV-1a
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : content)
        hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", hash);
}

std::string hashOfFolder(const core::Path& folder)
{
    std::string listing;
    // Relative paths make a renamed file change the hash. A missing folder hashes like an empty
    // one.
    for (const core::Path& file : filesUnder(folder))
        listing += file.lexically_relative(folder).string() + hashOf(core::readFile(file));
    return hashOf(listing);
}

} // namespace bake
