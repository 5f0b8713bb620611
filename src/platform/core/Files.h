#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Files hold bytes, and bytes travel in `std::string`. Files and folders made here are private to the user.
// Failures throw `std::system_error` with the file's name in the message.

namespace core {

using Path = std::filesystem::path;

std::string readFile(const Path& path);
/// None when the file is missing or cannot be read.
std::optional<std::string> tryReadFile(const Path& path);

/// Stopped at any point, even by a power cut, this leaves either the old content or the new.
void replaceFile(const Path& path, std::string_view content);
void appendToFile(const Path& path, std::string_view content);

/// Makes the folder and any missing parents.
void makePrivateFolder(const Path& path);

/// Writes the line and a line break to standard error, or as much as it can. A full disk or a closed stream must not
/// end a program, least of all on a thread that was only reporting a failure.
void printError(std::string_view line) noexcept;

/// A fresh folder among the system's temporary files, removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& path() const { return _path; }

private:
    Path _path;
};

} // namespace core
