#pragma once

#include "lib/serialisation/DataEncoder.h"
#include "lib/serialisation/DataSource.h"

namespace lib {

/// Keeps one tree of values on the device from run to run. The tree comes back as maps of texts only: numbers and
/// Booleans as their texts, a list as a map keyed "0", "1" ..., anything empty as an empty text, nulls not at all.
class SerialiserClass {
public:
    SerialiserClass(const core::Path& folder, std::string_view nameSpace, std::string_view key = {});

    /// The tree in memory, for callers to write their entries into.
    core::Value& Data() { return _data; }

    /// Replaces the tree by the stored one; a missing or damaged file gives an empty map. A save left by an earlier
    /// version is read once in its place, and throws when it is damaged.
    const core::Value& LoadData();
    /// False when the tree could not be written, in which case the earlier save is still whole.
    bool SaveData();
    /// Empties the tree and leaves the disk alone.
    void ClearData();
    /// Empties the disk and leaves the tree alone.
    void DeleteSavedData();

private:
    core::Value _data = core::Value::Map();
    DataSourceFileClass _file;
    DataSourceCompressedSharedObjectClass _legacy;
    DataEncoderROT13Class _encoder;
};

} // namespace lib
