#pragma once

#include "platform/core/Files.h"
#include "tovan/model/tuning/DataFiles.h"

namespace support {

/// The four data files in that folder. Throws when one is missing or unusable.
inline tovan::DataFiles readDataFiles(const core::Path& folder)
{
    tovan::DataFiles files;
    for (const auto name : tovan::DataFiles::NAMES)
        files.Load(name, core::readFile(folder / name));
    return files;
}

/// The data files of the repository, which is where tests run.
inline const tovan::DataFiles& shippedData()
{
    static const tovan::DataFiles data = readDataFiles("data");
    return data;
}

} // namespace support
