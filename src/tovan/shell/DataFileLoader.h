#pragma once

#include "lib/server/Loader.h"
#include "tovan/model/tuning/DataFiles.h"

#include <map>

namespace tovan {

/// Fetches the four data files side by side and keeps them. One that fails, or does not parse, is reported as an error
/// and stays missing until it is asked for again. The controller owns it.
class DataFileLoader final : public core::EventDispatcher {
public:
    /// Carries the file's name as a `std::string_view`.
    static constexpr std::string_view FILE_LOADED = "DataFileLoaded";

    const DataFiles& Files() const { return _files; }

    /// Asks for each file that is neither here nor on its way. The root ends in "/".
    void RequestMissing(const std::string& root);

private:
    void OnLoadComplete(std::string_view name);

    DataFiles _files;
    std::map<std::string_view, std::shared_ptr<lib::Loader>> _loaders;
};

} // namespace tovan
