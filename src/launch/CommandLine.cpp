/*
 * Parses with CLI11 and turns its exceptions into an exit code or a std::invalid_argument.
 */
#include "launch/CommandLine.h"

#include <CLI/CLI.hpp>

namespace launch {

std::optional<int> readCommandLine(CLI::App& cli, int argc, char** argv)
{
    try {
        cli.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Must be caught first, since CLI::Success derives from CLI::ParseError.
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(error.what() + std::string("; try --help"));
    }
}

} // namespace launch
