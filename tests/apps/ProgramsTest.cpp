/*
 * Runs the built programs as a user would, through a shell in a temporary folder, and judges them
 * by exit code, printed lines and the files they leave. A test writes its input files, calls run,
 * and then reads the output that run has stored; the next run replaces it. Several tests run a
 * program more than once on the same home, so the order of their steps matters: what an earlier
 * run stored is what a later one must find.
 */
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "server/GameServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using namespace testing;

struct Programs : Test {
    /// Runs a shell command in the folder, with the programs on its path, and gives its exit code.
    int run(std::string_view command)
    {
        // The parentheses make the redirections hold for the whole command, even one with several
        // parts. XDG_DATA_HOME puts a program's default home inside the folder and away from the
        // user's own, and LANGUAGE fixes the language of the messages that the tests compare.
        const std::string line = fmt::format(
            "cd '{}' && export PATH='{}/bin':\"$PATH\" XDG_DATA_HOME=\"$PWD\" LANGUAGE=en && ({}) </dev/null >out 2>&1",
            folder.path().string(), VESSA_BUILD, command);
        const int status = std::system(line.c_str());
        output = core::split(core::trim(core::readFile(folder.path() / "out")), "\n");
        // The shell's result comes back as a wait status, not as the exit code itself. An exit
        // code of 2 is unpacked as 2, while a shell ended by a signal gives -1, which no test
        // expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void write(const char* name, std::string_view content) { core::replaceFile(folder.path() / name, content); }
    // Holds only after a run whose last line is JSON, such as one whose script ends with "look".
    core::Value lastAnswer() const { return core::parseJson(output.back()); }

    core::TemporaryFolder folder;
    std::vector<std::string> output;
};

TEST_F(Programs, RefuseWhatTheyCannotUseWithOneLine)
{
    write("broke.json", R"({"pc": -1})");
    // The last case but one gives the broken account together with a server, so the clash of
    // options has to be reported before the account's contents are.
    const std::pair<const char*, const char*> cases[] = {
        {"vessa --colour", "try --help"},
        {"vessa --server ftp://pond", "http://HOST:PORT"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER vessa", "no display"},
        {"VESSA_ASSETS=nowhere vessa-drive", "run scripts/build"},
        {"vessa-drive --account broke.json", "\"pc\" must be"},
        {"vessa-drive --account broke.json --server http://127.0.0.1:1", "excludes"},
        {VESSA_SOURCE "/scripts/build vessa --fast", "usage: scripts/build"},
    };
    for (const auto& [command, advice] : cases) {
        EXPECT_EQ(run(command), 2) << command;
        // One matcher in ElementsAre also demands exactly one line, so a stack trace or a second
        // message fails the case.
        EXPECT_THAT(output, ElementsAre(HasSubstr(advice))) << command;
    }
}

TEST_F(Programs, TheGameRunsQuietlyAndAloneInAPrivateHomeUntilASignalEndsIt)
{
    // The machine's own sound libraries get loaded, and what they leak is not ours.
    write("session", R"(
        export SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0
        vessa &
        while [ ! -d vessa/outbox ] && kill -0 $!; do sleep 0.1; done
        vessa
        stat --format=%a vessa
        kill -TERM $! && wait $!)");
    // The script ends with the wait, so this is the first copy's own exit code after the signal.
    // The loop waits for its outbox folder, and kill -0 ends the loop if that copy dies early.
    EXPECT_EQ(run("sh session"), 0);
    // The first line is the second copy's refusal and the last is the mode of the home, open to
    // its owner alone. Anything the first copy printed would add a line and fail.
    EXPECT_THAT(output, ElementsAre(HasSubstr("another copy is already running"), "700"));
}

TEST_F(Programs, TheAloneCheckParsesEachSourceOnItsOwnEvenWhereBatchesAreAskedFor)
{
    // Only configures, which is enough to write build.ninja; nothing is compiled.
    ASSERT_EQ(run(CMAKE_COMMAND " -S " VESSA_SOURCE " -B batched -G Ninja -DCMAKE_BUILD_TYPE=Release"
                                " -DCMAKE_UNITY_BUILD=ON --log-level=WARNING"),
              0)
        << core::join(output, "\n");
    // The objects that the parse would make, by the build statements that name them.
    std::vector<std::string> parsed;
    for (const std::string& line : core::split(core::readFile(folder.path() / "batched/build.ninja"), "\n"))
        if (line.starts_with("build src/CMakeFiles/vessa_model_standalone.dir/"))
            parsed.push_back(line.substr(0, line.find(':')));
    // Each holds for an empty list too, so Contains is there to prove that the target's objects
    // were found at all.
    EXPECT_THAT(parsed, AllOf(Contains(HasSubstr("/tovan/model/protocol/SessionAction.cpp.o")),
                              Each(Not(HasSubstr("/Unity/")))));
}

TEST_F(Programs, InstalledTheyFindTheirFilesFromAnyFolder)
{
    ASSERT_EQ(run(CMAKE_COMMAND " --install " VESSA_BUILD " --prefix prefix"), 0) << output.back();
    for (const char* file : {"bin/vessa", "bin/vessa-server", "share/vessa/textures",
                             "share/vessa/data/ServerData.json", "share/vessa/lang/Tovan_ja.xml",
                             "share/applications/vessa.desktop", "share/icons/hicolor/256x256/apps/vessa.png"})
        EXPECT_TRUE(exists(folder.path() / "prefix" / file)) << file;
    EXPECT_THAT(core::readFile(folder.path() / "prefix/share/applications/vessa.desktop"),
                AllOf(HasSubstr("\nExec=vessa\n"), HasSubstr("\nIcon=vessa\n")));

    // Elsewhere, with nothing from the build on the path; the account goes through the shipped data.
    write("rich.json", R"({"pc": 321})");
    // The path here replaces the one that run sets, so only the installed programs can be found.
    // The loop ends when the game has made its outbox or has died.
    write("session", R"(
        export PATH="$PWD/prefix/bin:/usr/bin:/bin" SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0
        mkdir elsewhere && cd elsewhere
        vessa-server --help | head -n 1
        vessa-server put --home ../server somebody ../rich.json
        vessa-server get --home ../server somebody
        vessa --home ../home &
        while [ ! -d ../home/outbox ] && kill -0 $!; do sleep 0.1; done
        kill -TERM $! && wait $!)");
    ASSERT_EQ(run("sh session"), 0) << core::join(output, "\n");
    // The two lines are the first of the help and the account. Storing the account and running the
    // game must therefore print nothing.
    ASSERT_EQ(output.size(), 2u) << core::join(output, "\n");
    EXPECT_THAT(output[0], HasSubstr("game server of Vessa"));
    EXPECT_EQ(lastAnswer()["pc"].toInt(), 321);
}

TEST_F(Programs, AFullDiskAFileForAHomeOrNoSoundIsToldOrBorneAndNoAccountIsLost)
{
    write("script", "until 5 In-App Purchases\npress Ok\nwait 3\nskip 120\nwait 2\nlook\n");
    write("rich.json", R"({"pc": 321})");
    // Puts the account with 321 into the home, where the later runs have to find it unharmed.
    ASSERT_EQ(run("vessa-drive --home home --account rich.json script"), 0) << output.back();

    // Files that cannot grow stand for a full disk. The answers still have a pipe to go through.
    EXPECT_EQ(run("(trap '' XFSZ; ulimit -f 0; vessa-drive --home home script 2>&1; echo $?) | cat"), 0);
    // With XFSZ ignored, a write beyond the limit fails with an error and does not kill the
    // program. The "2" is the driver's exit code, printed by echo; the 0 that run gave is that of
    // cat, the last in the pipe.
    EXPECT_THAT(output, ElementsAre(StartsWith("vessa-drive: the accounts database failed"), "2"));
    // The lines for standard error have nowhere to go, and the snapshot and settings cannot be saved.
    for (const char* blocked : {"Tovan.dat.new", "settings.json.new"})
        std::filesystem::create_directories(folder.path() / "home" / blocked / "in the way");
    // The blocked names are folders with something inside, so no file can be written there or
    // renamed over them. Writes to /dev/full fail as on a full disk.
    ASSERT_EQ(run("vessa-drive --home home script 2>/dev/full"), 0) << output.back();
    EXPECT_EQ(lastAnswer()["pearls"].toInt(), 321);
    EXPECT_THAT(lastAnswer()["errors"].items(), IsEmpty());

    // An empty file stands where the home folder should be.
    write("taken", "");
    EXPECT_EQ(run("vessa-drive --home taken script"), 2);
    EXPECT_THAT(output, ElementsAre(HasSubstr("cannot make the folder taken")));

    write("session", R"(
        export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=nosuchdevice ASAN_OPTIONS=detect_leaks=0
        vessa --home home &
        sleep 3
        kill -TERM $! && wait $!)");
    // An audio driver that does not exist must neither stop the game nor, as the next check shows,
    // make it print anything.
    EXPECT_EQ(run("sh session"), 0);
    EXPECT_EQ(core::join(output, "\n"), "");
    // Frees the snapshot's name, so that the last run can save again, and then checks that the 321
    // came through all the trouble before.
    std::filesystem::remove_all(folder.path() / "home" / "Tovan.dat.new");
    ASSERT_EQ(run("vessa-drive --home home script"), 0) << output.back();
    EXPECT_EQ(lastAnswer()["pearls"].toInt(), 321);
}

TEST_F(Programs, TheDriverPlaysAnAccountFileOrOnAnOutsideServer)
{
    write("script", "until 5 In-App Purchases\nlook\n");
    write("rich.json", R"({"pc": 321})");
    ASSERT_EQ(run("vessa-drive --account rich.json script"), 0) << output.back();
    EXPECT_EQ(lastAnswer()["pearls"].toInt(), 321);

    const core::SystemClock clock;
    // The server runs inside the test and the driver reaches it by its address. Its account has 12
    // where the file above has 321, so the number tells which of the two was played.
    server::GameServer outside({.folders = {.home = folder.path() / "server", .data = VESSA_BUILD "/data"}}, clock);
    outside.putAccount("visitor", core::Value::Map{{"pc", 12}});
    // With "." as its home the driver reads this file, and the device id in it leads to the
    // account just stored.
    write("settings.json", R"({"deviceId": "visitor"})");
    ASSERT_EQ(run(fmt::format("vessa-drive --home . --server {} script", outside.url())), 0) << output.back();
    EXPECT_EQ(lastAnswer()["pearls"].toInt(), 12);
}

} // namespace
