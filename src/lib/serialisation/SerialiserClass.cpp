/*
 * Keeps the decoded save in memory and an encoded copy in the file store, recoding the whole tree
 * on each load and save. The legacy store is read only when the file yields nothing.
 */
#include "lib/serialisation/SerialiserClass.h"

#include "lib/utils/Log.h"

namespace lib {

namespace {

/// The node as a map whose keys and leaves are texts that have passed through the code.
template <class Code>
core::Value Recode(const core::Value& node, const Code& code)
{
    // Lists turn into maps with the keys "0", "1" and so on, and numbers into texts, so a loaded
    // tree differs in type from the one saved. Nulls are dropped, and empty containers become
    // empty texts.
    core::Value::Map map;
    const auto add = [&](std::string_view key, const core::Value& value) {
        if (value.size() > 0)
            map.emplace_back(code(key), Recode(value, code));
        else if (!value.isNull())
            map.emplace_back(code(key), value.isMap() || value.isList() ? "" : code(value.toText()));
    };
    for (const auto& [key, value] : node.entries())
        add(key, value);
    for (std::size_t index = 0; index < node.items().size(); ++index)
        add(std::to_string(index), node[index]);
    return map;
}

} // namespace

SerialiserClass::SerialiserClass(const core::Path& folder, std::string_view nameSpace, std::string_view key)
    : _file(folder), _legacy(folder)
{
    _file.SetNamespace(nameSpace);
    _legacy.SetNamespace(nameSpace);
    _encoder.SetEncryptionKey(key);
}

const core::Value& SerialiserClass::LoadData()
{
    const auto decode = [this](std::string_view text) { return _encoder.DecodeFromString(text); };
    _data = Recode(_file.LoadData(), decode);
    if (_data.size() == 0) {
        _data = Recode(_legacy.LoadData(), decode);
        // A damaged legacy store throws in the load above, so it is not cleared.
        _legacy.ClearData();
    }
    return _data;
}

bool SerialiserClass::SaveData()
{
    _file.Data() = Recode(_data, [this](std::string_view text) { return _encoder.EncodeToString(text); });
    try {
        _file.SaveData();
    } catch (const std::system_error& error) {
        Common::OutputAppendText(error.what(), Common::LOG_GAME_ERROR);
        return false;
    }
    // Cleared only once the file is written, so a failed save leaves the legacy store alone.
    _legacy.ClearData();
    return true;
}

void SerialiserClass::ClearData()
{
    _data = core::Value::Map();
    // Empties only the copy in memory; the file stays until the next save or DeleteSavedData.
    _file.ClearData();
}

void SerialiserClass::DeleteSavedData()
{
    _file.DeleteData();
    _legacy.ClearData();
}

} // namespace lib
