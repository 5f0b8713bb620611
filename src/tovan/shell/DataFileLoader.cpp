/*
 * Fetches the data files that are not loaded yet, one loader for each, and announces each file
 * once it is stored. Repeated requests skip files already under way.
 */
#include "tovan/shell/DataFileLoader.h"

#include "tovan/shell/GameClass.h"

namespace tovan {

void DataFileLoader::RequestMissing(const std::string& root)
{
    for (const std::string_view name : DataFiles::NAMES) {
        if (_files.IsLoaded(name) || _loaders.contains(name))
            continue;
        const auto loader = _loaders[name] = std::make_shared<lib::Loader>(root + std::string(name));
        loader->listen(lib::Loader::LOAD_COMPLETE, *this, [this, name] { OnLoadComplete(name); });
        loader->Load();
    }
}

void DataFileLoader::OnLoadComplete(std::string_view name)
{
    // Taking the loader out of the map keeps it alive for this call and lets a failed file be
    // requested again.
    const auto loader = std::move(_loaders.extract(name).mapped());
    if (loader->ErrorResult())
        return GameClass::HandleError(loader->LastError());
    _files.Load(name, loader->GetData().value_or(""));
    dispatch(FILE_LOADED, false, name);
}

} // namespace tovan
