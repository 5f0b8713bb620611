/*
 * Turns the command line into window and game options, then runs the device while the game object
 * stays alive; a standard exception on the way ends in exit code 2.
 */
#include "launch/CommandLine.h"
#include "launch/HostedGame.h"
#include "platform/core/Random.h"
#include "platform/host/Device.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
try {
    host::DeviceOptions window;
    launch::GameOptions options{.serverSeed = core::Random::freshSeed()};
    std::string size = "570x760";

    CLI::App cli("Vessa: raise a koi, breed it, and see it ascend to a dragon.", "vessa");
    cli.add_option("--home", window.home, "Where your game is kept; $XDG_DATA_HOME/vessa unless given")
        ->type_name("DIR");
    const auto* server =
        cli.add_option("--server", options.serverUrl, "Play on the server at http://HOST:PORT, not on the built-in one")
            ->type_name("URL");
    cli.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    if (const auto exitCode = launch::readCommandLine(cli, argc, argv))
        return *exitCode;
    launch::setSize(window, size);
    // The result is dropped; an exception here stops the start before the device exists.
    if (*server)
        launch::serverAddress(options.serverUrl);

    // Locals go in reverse order, so the game is destroyed before the device.
    host::Device device(window);
    const launch::HostedGame game(options);
    device.run();
} catch (const std::exception& error) {
    // A function try block has already destroyed main's locals here, device and game included.
    std::cerr << "vessa: " << error.what() << '\n';
    return 2;
}
