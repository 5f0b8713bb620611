/*
 * Filters log lines by channel and sends them to standard error, a text in memory and a file, as
 * the switches allow. One mutex guards all three outputs, so threads can log at the same time
 * without mixing their lines. DebugPrintObjectKeyValues walks a value tree and feeds it to the
 * same log or to a caller's string.
 */
#include "lib/utils/Log.h"

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <fmt/chrono.h>

#include <cstdlib>
#include <fstream>
#include <mutex>

namespace lib::Common {

namespace {

// LogChannelName lists names in this order and leaves out bits that have no entry, so a new
// channel needs one here.
constexpr std::pair<LogChannel, const char*> CHANNEL_NAMES[] = {
    {LOG_SYSTEM, "LOG_SYSTEM"},
    {LOG_PERFORMANCE, "LOG_PERFORMANCE"},
    {LOG_MEMORY, "LOG_MEMORY"},
    {LOG_DISPLAY, "LOG_DISPLAY"},
    {LOG_AUDIO, "LOG_AUDIO"},
    {LOG_PLATFORM, "LOG_PLATFORM"},
    {LOG_SOCIAL, "LOG_SOCIAL"},
    {LOG_INGAME_STORE, "LOG_INGAME_STORE"},
    {LOG_APPREQUESTS, "LOG_APPREQUESTS"},
    {LOG_JAVASCRIPT, "LOG_JAVASCRIPT"},
    {LOG_LOCALE, "LOG_LOCALE"},
    {LOG_NETWORK, "LOG_NETWORK"},
    {LOG_ADS, "LOG_ADS"},
    {LOG_GAME_ERROR, "LOG_GAME_ERROR"},
    {LOG_GAME_WARNING, "LOG_GAME_WARNING"},
    {LOG_GAME_INFO, "LOG_GAME_INFO"},
    {LOG_GAME_DEBUG, "LOG_GAME_DEBUG"},
    {LOG_GAME, "LOG_GAME"},
    {LOG_GAME_DATA, "LOG_GAME_DATA"},
    {LOG_GAME_SERVER, "LOG_GAME_SERVER"},
    {LOG_GAME_BREEDING, "LOG_GAME_BREEDING"},
    {LOG_GAME_TREASURE, "LOG_GAME_TREASURE"},
    {LOG_GAME_PREY, "LOG_GAME_PREY"},
    {LOG_GAME_PONDSIZE, "LOG_GAME_PONDSIZE"},
};

/// The embedded server runs the same model code on its own threads.
std::mutex outputMutex;
std::string debugText;

core::Path LogFilePath()
{
    const char* home = std::getenv("HOME");
    const auto now = static_cast<std::time_t>(core::SystemClock().unixSeconds());
    return core::Path(home ? home : ".") / "Documents" / fmt::format("Tovan_{:%Y%m%d_%H%M%S}.txt", fmt::localtime(now));
}

} // namespace

void OutputAppendText(std::string_view text, std::uint32_t channel)
{
    // One enabled bit is enough: LOG_GAME | LOG_GAME_ERROR passes, while LOG_GAME alone is
    // dropped. logToFile by itself writes nothing.
    if (!(allowTrace || allowDebug) || !(channel & LOG_CHANNELS))
        return;
    const std::string line = fmt::format("{} [{}]", text, LogChannelName(channel));
    const std::lock_guard lock(outputMutex);
    if (allowTrace)
        core::printError(line);
    if (allowDebug)
        debugText += "\n" + line;
    if (logToFile) {
        // Opened at the first line that goes to the file, which also fixes the time in its name;
        // later lines reuse the stream. The flush after each line keeps it on file should the
        // program crash.
        static std::ofstream file(LogFilePath());
        file << "\r\n" << line << std::flush;
    }
}

std::string GetDebugText()
{
    // The copy is made under the lock, because another thread may be appending.
    const std::lock_guard lock(outputMutex);
    return debugText;
}

std::string LogChannelName(std::uint32_t channel)
{
    std::vector<std::string> names;
    for (const auto& [bit, name] : CHANNEL_NAMES)
        if (channel & bit)
            names.emplace_back(name);
    return names.empty() ? "LOG_NONE" : core::join(names, "|");
}

void DebugPrintObjectKeyValues(const core::Value& object, int level, std::uint32_t channel, std::string* output)
{
    const auto print = [&](const std::string& text) {
        // Text for output loses its indentation, so nested entries simply follow their parent: a
        // map b that holds c = y gives "b:[object],c:y". A negative level counts as 0, since the
        // string constructor would take it as a huge length.
        if (output)
            *output += (output->empty() ? "" : ",") + text;
        else
            OutputAppendText(std::string(std::max(level, 0), '\t') + text, channel);
    };
    const auto printEntry = [&](std::string_view key, const core::Value& value) {
        const bool isTree = value.isMap() || value.isList();
        print(fmt::format("{}:{}{}", key, output ? "" : "\t", isTree ? "[object]" : value.toText("null")));
        if (isTree)
            DebugPrintObjectKeyValues(value, level + 1, channel, output);
    };

    if (object.isNull())
        print("null");
    for (const auto& [key, value] : object.entries())
        printEntry(key, value);
    for (std::size_t index = 0; index < object.items().size(); ++index)
        printEntry(std::to_string(index), object[index]);
}

} // namespace lib::Common
