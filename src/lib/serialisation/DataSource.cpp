/*
 * Reads and writes a map as JSON in two kinds of store. One holds the JSON itself, deflated or
 * plain; the other wraps it, deflated and in Base64, in a small JSON object. Both load through
 * ReadBounded and Unpack, which limit the size on disk and after unpacking.
 */
#include "lib/serialisation/DataSource.h"

#include "lib/serialisation/Deflate.h"
#include "lib/utils/Base64.h"
#include "platform/core/Json.h"

namespace lib {

namespace {

/// Weeks of offline play stay far below this.
constexpr std::size_t MOST_BYTES = 64 << 20;

/// Empty when the file is missing, unreadable or too large to be a save.
std::string ReadBounded(const core::Path& path)
{
    std::error_code error;
    // On an error file_size returns the largest possible value, so a missing file fails the limit
    // as well.
    return std::filesystem::file_size(path, error) <= MOST_BYTES ? core::tryReadFile(path).value_or("") : "";
}

std::optional<core::Value> Unpack(const std::string& bytes, bool compressed)
{
    const auto tree = core::tryParseJson(compressed ? Inflate(bytes, MOST_BYTES).value_or("") : bytes);
    // JSON that parses but is not a map counts as no save.
    return tree && tree->isMap() ? tree : std::nullopt;
}

} // namespace

void DataSourceInterfaceClass::DeleteData()
{
    std::error_code ignored;
    std::filesystem::remove(File(), ignored);
}

const core::Value& DataSourceFileClass::LoadData()
{
    return Data() = Unpack(ReadBounded(File()), _compressData).value_or(core::Value::Map());
}

void DataSourceFileClass::SaveData()
{
    const std::string json = core::toJson(Data());
    core::replaceFile(File(), _compressData ? Deflate(json) : json);
}

const core::Value& DataSourceCompressedSharedObjectClass::LoadData()
{
    const core::Value entries = core::tryParseJson(ReadBounded(File())).value_or(nullptr);
    // A store without the entry is merely empty, not damaged.
    if (!entries.has("data"))
        return Data() = core::Value::Map();
    auto tree = Unpack(Base64::decode(entries["data"].toText(), false), true);
    if (!tree)
        throw std::runtime_error(File().string() + " holds a damaged save");
    // Reached only after successful unpacking, so a damaged entry leaves the map in memory as it
    // was.
    return Data() = std::move(*tree);
}

void DataSourceCompressedSharedObjectClass::SaveData()
{
    const core::Value::Map entries{{"data", Base64::encode(Deflate(core::toJson(Data())), false)}};
    core::replaceFile(File(), core::toJson(entries));
}

void DataSourceCompressedSharedObjectClass::ClearData()
{
    DataSourceInterfaceClass::ClearData();
    DeleteData();
}

} // namespace lib
