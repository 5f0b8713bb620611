#pragma once

#include "platform/host/SizeText.h"

#include <optional>

namespace CLI {
class App;
}

// What the game's programs read alike from their command lines.

namespace launch {

/// Reads the command line into the options added to `cli`. Gives the exit code when the program is to stop at once,
/// having printed its help. Throws `std::invalid_argument`, with a line for the user, when the line is wrong.
std::optional<int> readCommandLine(CLI::App& cli, int argc, char** argv);

/// Sets the options' width and height from a size such as "570x760". Throws `std::invalid_argument`, with a line for
/// the user, for another form.
template <class Options>
void setSize(Options& options, std::string_view text)
{
    const auto [width, height] = host::parseSize(text);
    options.width = width;
    options.height = height;
}

} // namespace launch
