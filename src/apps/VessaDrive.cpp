/*
 * Parses the command line into two sets of options, one for the driver and one for the game, and
 * hands both to a Driver that makes the game through a factory. Commands come from the script file
 * or from standard input, and the answers go to standard output. The exit code is 0 after a full
 * run, 1 when a failed command stopped the script and 2 after an exception.
 */
#include "driven/DrivenGame.h"
#include "driver/Driver.h"
#include "launch/CommandLine.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

int main(int argc, char** argv)
try {
    driver::Options options;
    launch::GameOptions game;
    std::string size = "570x760";
    std::string scriptPath;

    CLI::App cli("Plays Vessa without a window: a command a line in, a line of JSON out. See docs/driver.md.",
                 "vessa-drive");
    cli.add_option("--home", options.home, "The home folder; a temporary one unless given")->type_name("DIR");
    auto* server =
        cli.add_option("--server", game.serverUrl, "Play on the server at http://HOST:PORT")->type_name("URL");
    cli.add_option("--account", game.accountFile, "Start with this account file")
        ->check(CLI::ExistingFile)
        ->excludes(server);
    cli.add_option("--data", game.dataOverrides, "Files that replace those of data/")
        ->check(CLI::ExistingDirectory)
        ->excludes(server);
    cli.add_option("--size", size, "The screen in pixels")->type_name("WxH")->capture_default_str();
    cli.add_option("--seed", options.seed, "The same seed and script give the same run")
        ->type_name("N")
        ->capture_default_str();
    cli.add_option("--time", options.startTime, "When the clock starts, in Unix seconds")->type_name("SECONDS");
    cli.add_flag("--draw", options.draw, "Draw every frame");
    cli.add_option("SCRIPT", scriptPath, "The commands; standard input unless given")->check(CLI::ExistingFile);
    if (const auto exitCode = launch::readCommandLine(cli, argc, argv))
        return *exitCode;
    launch::setSize(options, size);
    game.serverSeed = options.seed;
    // The option tests true only if --server was given.
    if (*server)
        launch::serverAddress(game.serverUrl);

    const bool hasScript = !scriptPath.empty();
    std::istringstream script(hasScript ? core::readFile(scriptPath) : "");
    driver::Driver driver(options, [&] { return std::make_unique<driven::DrivenGame>(game); });
    // Only a script stops at a failure. Commands from standard input go on after one, and the exit
    // code then stays 0.
    const bool succeeded = driver.play(hasScript ? script : std::cin, std::cout, hasScript);
    // The destructor would only print an exception from closing; from here it reaches the handler
    // below.
    driver.close();
    return succeeded ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "vessa-drive: " << error.what() << '\n';
    return 2;
}
