/*
 * Checks that replacing a file gives it owner-only permissions and that a failed replacement
 * leaves the old content readable.
 */
#include "platform/core/Files.h"

#include <gmock/gmock.h>

namespace core {

TEST(Files, AReplacedFileIsPrivateAndSurvivesAFailedReplacement)
{
    const TemporaryFolder folder;
    const Path path = folder.path() / "save";
    replaceFile(path, "old");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));

    // A folder that is not empty takes the name save.new, which makes the replacement fail before
    // the old file is touched.
    makePrivateFolder(folder.path() / "save.new" / "in the way");
    EXPECT_THAT([&] { replaceFile(path, "new"); },
                testing::ThrowsMessage<std::system_error>(testing::HasSubstr(path.string())));
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(tryReadFile(folder.path() / "missing"), std::nullopt);
}

} // namespace core
