/*
 * Checks that a saved tree survives on disk, whatever happens to the file or to the process
 * writing it. Save goes through the fixture's serialiser, while Load makes a new one each time, so
 * what it returns comes from the disk and not from memory.
 */
#include "lib/serialisation/Deflate.h"
#include "lib/serialisation/ROT13.h"
#include "lib/serialisation/SerialiserClass.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

namespace lib {
namespace {

struct SerialiserTest : testing::Test {
    bool Save(core::Value tree)
    {
        serialiser.Data() = std::move(tree);
        return serialiser.SaveData();
    }
    core::Value Load() { return SerialiserClass(folder.path(), "Tovan").LoadData(); }

    core::TemporaryFolder folder;
    core::Path file = folder.path() / "Tovan.dat";
    SerialiserClass serialiser{folder.path(), "Tovan"};
};

TEST_F(SerialiserTest, ATreeComesBackAsMapsOfTexts)
{
    Save(core::parseJson(R"({"on":true,"n":[-3600,0.5],"none":null,"empty":[],"map":{"鯉":"a\n\t\"b"}})"));
    EXPECT_EQ(core::toJson(Load()),
              R"({"on":"true","n":{"0":"-3600","1":"0.5"},"empty":"","map":{"鯉":"a\n\u0009\"b"}})");
    // Even inflated, the file does not hold the texts in readable form.
    EXPECT_EQ(Inflate(core::readFile(file), 1000).value().find("true"), std::string::npos);
}

TEST_F(SerialiserTest, ATruncatedRandomOrOversizedFileCountsAsMissing)
{
    Save(core::Value::Map{{"clientVersion", "1.0.0"}});
    const std::string whole = core::readFile(file);
    // Both are small on disk. The first nests 100,000 lists; the second inflates to over 65 MiB of
    // blanks before a valid tree, so its size has to be the reason for refusing it.
    std::vector<std::string> damaged{Deflate(std::string(100'000, '[')),
                                     Deflate(std::string(65 << 20, ' ') + R"({"a":"b"})")};
    core::Random random(1);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // Each length gives two files: the start of the real save, and as many random bytes, which
        // the fixed seed makes the same on every run.
        damaged.push_back(whole.substr(0, length));
        for (char& byte : damaged.emplace_back(length, '\0'))
            byte = static_cast<char>(random.bits());
    }
    for (const std::string& bytes : damaged) {
        core::replaceFile(file, bytes);
        EXPECT_EQ(Load().size(), 0U);
    }
}

TEST_F(SerialiserTest, KilledWhileSavingLeavesOneWholeSave)
{
    const core::Value saves[] = {core::Value::Map{{"a", std::string(5000, 'a')}}, core::Value::Map{{"b", "b"}}};
    // Makes sure that there is a whole save even if the child is killed before its first one is
    // done.
    Save(saves[0]);
    for (int round = 0; round < 40; ++round) {
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        // The child never leaves this loop, so it cannot run on into the rest of the test; only
        // the signal ends it.
        if (saver == 0)
            for (unsigned turn = 0;; ++turn)
                Save(saves[turn % 2]);
        // The delay grows from 1000 to 6343 microseconds, so that the kill falls on different
        // moments of a save.
        usleep(1000 + 137 * round);
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the save is loaded.
        waitpid(saver, nullptr, 0);

        const core::Value loaded = Load();
        ASSERT_TRUE(loaded == saves[0] || loaded == saves[1]) << round;
    }
}

TEST_F(SerialiserTest, AFailedSaveSaysSoAndKeepsTheLastOne)
{
    Save(core::Value::Map{{"state", "old"}});
    // A folder with something in it takes the name that the new save needs.
    core::makePrivateFolder(folder.path() / "Tovan.dat.new" / "in the way");
    EXPECT_FALSE(Save(core::Value::Map{{"state", "new"}}));
    EXPECT_EQ(Load()["state"].toText(), "old");
}

TEST_F(SerialiserTest, AnEarlierVersionsSaveIsReadOnce)
{
    Save(core::Value::Map());
    DataSourceCompressedSharedObjectClass legacy(folder.path());
    legacy.SetNamespace("Tovan");
    legacy.Data().set(ROT13::Encode("pearls"), ROT13::Encode("12"));
    legacy.SaveData();

    EXPECT_EQ(Load()["pearls"].toText(), "12");
    // The first load used up the old data and did not store it anew, so a caller has to save what
    // it got.
    EXPECT_EQ(Load().size(), 0U);
}

} // namespace
} // namespace lib
