#pragma once

#include "platform/core/Files.h"
#include "platform/core/Value.h"

namespace lib {

/// A place in the app's private folder that keeps one map, under a namespace. A serialiser owns its stores.
class DataSourceInterfaceClass {
public:
    explicit DataSourceInterfaceClass(core::Path folder) : _folder(std::move(folder)) {}
    virtual ~DataSourceInterfaceClass() = default;

    void SetNamespace(std::string_view name) { _namespace = name; }
    core::Value& Data() { return _data; }

    virtual const core::Value& LoadData() = 0;
    /// Throws when the map cannot be written; what was stored before then stays.
    virtual void SaveData() = 0;
    virtual void ClearData() { _data = core::Value::Map(); }
    void DeleteData();

protected:
    core::Path File() const { return _folder / (_namespace + Extension()); }

private:
    virtual std::string Extension() const = 0;

    core::Path _folder;
    std::string _namespace;
    core::Value _data = core::Value::Map();
};

/// The file "<namespace>.dat". Whatever is wrong with it, it reads as an empty map.
class DataSourceFileClass final : public DataSourceInterfaceClass {
public:
    using DataSourceInterfaceClass::DataSourceInterfaceClass;

    bool CompressData() const { return _compressData; }
    void SetCompressData(bool compress) { _compressData = compress; }

    const core::Value& LoadData() override;
    void SaveData() override;

private:
    std::string Extension() const override { return ".dat"; }

    bool _compressData = true;
};

/// The key-value store in which earlier versions kept the save: its entry "data" holds what the file now holds.
class DataSourceCompressedSharedObjectClass final : public DataSourceInterfaceClass {
public:
    using DataSourceInterfaceClass::DataSourceInterfaceClass;

    /// Throws when the entry is there but is no save.
    const core::Value& LoadData() override;
    void SaveData() override;
    /// Also clears what is stored.
    void ClearData() override;

private:
    std::string Extension() const override { return ".shared.json"; }
};

} // namespace lib
