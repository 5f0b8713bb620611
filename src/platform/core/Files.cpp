/*
 * Wraps POSIX file calls so that failures become exceptions with the reason and the path. OpenFile
 * owns a descriptor for one scope, and the free functions are built from it. Replacing a file
 * depends on a strict order: write a draft, sync it, rename it over the target, sync the folder.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace core {

namespace {

[[noreturn]] void fail(const char* action, const Path& path)
{
    // Saved first, because building the message may change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), std::string("cannot ") + action + " " + path.string());
}

class OpenFile {
public:
    // If opening fails, the constructor throws and the destructor does not run, so close() never
    // gets a negative descriptor.
    OpenFile(const Path& path, int flags) : _path(path), _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600))
    {
        if (_descriptor < 0)
            fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    std::string readAll()
    {
        std::string content;
        // Growing by doubling would leave up to half of a large file's memory unused.
        if (struct stat status{}; ::fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode))
            content.reserve(static_cast<std::size_t>(status.st_size));
        char buffer[1 << 16];
        // Zero is the end of the file. An error is -1, which enters the loop and is retried if a
        // signal interrupted the read.
        while (const ssize_t count = ::read(_descriptor, buffer, sizeof buffer)) {
            if (count > 0)
                content.append(buffer, count);
            else if (errno != EINTR)
                fail("read", _path);
        }
        return content;
    }

    void write(std::string_view content)
    {
        while (!content.empty()) {
            // The system may accept only part: if it takes 4 of 10 bytes, the next round offers
            // the other 6.
            const ssize_t count = ::write(_descriptor, content.data(), content.size());
            if (count >= 0)
                content.remove_prefix(count);
            else if (errno != EINTR)
                fail("write", _path);
        }
    }

    void sync()
    {
        // EINVAL: the file system has nothing to sync for this kind of file.
        if (::fsync(_descriptor) != 0 && errno != EINVAL)
            fail("sync", _path);
    }

private:
    Path _path;
    int _descriptor;
};

} // namespace

std::string readFile(const Path& path)
{
    return OpenFile(path, O_RDONLY).readAll();
}

std::optional<std::string> tryReadFile(const Path& path)
{
    try {
        return readFile(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void replaceFile(const Path& path, std::string_view content)
{
    // Lies beside the target, because a rename cannot cross file systems.
    const Path draft = Path(path) += ".new";
    ::unlink(draft.c_str());
    try {
        // With O_EXCL, opening fails if something has taken the draft's name since the unlink.
        OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL);
        file.write(content);
        // Must precede the rename, or a power cut could leave the target's name on incomplete
        // content.
        file.sync();
        if (::rename(draft.c_str(), path.c_str()) != 0)
            fail("replace", path);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    // The rename is a change to the folder, so it needs its own sync. If this throws, the new
    // content is already in place.
    OpenFile(std::filesystem::absolute(path).parent_path(), O_RDONLY).sync();
}

void appendToFile(const Path& path, std::string_view content)
{
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).write(content);
}

void makePrivateFolder(const Path& path)
{
    if (std::error_code ignored; path.empty() || std::filesystem::is_directory(path, ignored))
        return;
    makePrivateFolder(path.parent_path());
    // EEXIST is fine if another process or thread made the folder since the check above.
    if (::mkdir(path.c_str(), 0700) != 0 && (errno != EEXIST || !std::filesystem::is_directory(path)))
        fail("make the folder", path);
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp() writes the chosen name over the X's, so the path is taken only afterwards.
    std::string name = (std::filesystem::temp_directory_path() / "vessa-XXXXXX").string();
    if (!::mkdtemp(name.data()))
        fail("make the folder", name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // Failures are dropped, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void printError(std::string_view line) noexcept
{
    // One write, so that lines from several threads do not interleave; a failure has nowhere left to be told.
    std::string text;
    try {
        text.reserve(line.size() + 1);
        text.append(line).push_back('\n');
    } catch (...) {
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace core
