#pragma once

#include "platform/core/Files.h"
#include "platform/core/Value.h"

namespace core {
class Clock;
}

namespace host {

/// Where stand-in services write what they were asked to do: `outbox/NAME.jsonl` in the home folder, a JSON object a
/// line. The device owns it.
class Outbox final {
public:
    Outbox(core::Path folder, const core::Clock& clock) : _folder(std::move(folder)), _clock(clock) {}

    /// Appends the map, with the "time" in Unix seconds added. A full disk loses the line and nothing else. A file that
    /// has grown beyond a megabyte is first set aside as `NAME.old.jsonl`.
    void write(std::string_view name, core::Value record) const;
    /// Oldest first.
    core::Value::List read(std::string_view name) const;

    /// For pictures and other files that records refer to; it is made with the first record.
    const core::Path& folder() const { return _folder; }

private:
    core::Path fileOf(std::string_view name) const { return _folder / (std::string(name) + ".jsonl"); }

    core::Path _folder;
    const core::Clock& _clock;
};

} // namespace host
