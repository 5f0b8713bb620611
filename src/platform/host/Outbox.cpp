/*
 * Appends records to named files, one line of JSON each with the time added, and reads them back
 * in file order. A system error while writing goes to stderr and not to the caller.
 */
#include "platform/host/Outbox.h"

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <cmath>
#include <cstdio>

namespace host {

namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

} // namespace

void Outbox::write(std::string_view name, core::Value record) const
{
    record.set("time", std::floor(_clock.unixSeconds()));
    const core::Path file = fileOf(name);
    try {
        core::makePrivateFolder(_folder);
        // Checked before the append, so a file may exceed the limit by its last record. Renaming
        // replaces the previous ".old" file.
        if (exists(file) && file_size(file) > MAX_FILE_BYTES)
            rename(file, fileOf(std::string(name) + ".old"));
        core::appendToFile(file, core::toJson(record) + '\n');
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

core::Value::List Outbox::read(std::string_view name) const
{
    core::Value::List records;
    // Lines that do not parse, such as one cut short, are skipped, and a file that cannot be read
    // gives no records.
    for (const std::string& line : core::split(core::tryReadFile(fileOf(name)).value_or(""), "\n"))
        if (auto record = core::tryParseJson(line))
            records.push_back(std::move(*record));
    return records;
}

} // namespace host
