#pragma once

#include "platform/core/Files.h"
#include "tovan/model/tuning/DataFiles.h"

namespace support {

/// The data files of the repository, which is where tests run.
inline const tovan::DataFiles& shippedData()
{
    static const tovan::DataFiles data = [] {
        tovan::DataFiles files;
        for (const auto name : tovan::DataFiles::NAMES)
            files.Load(name, core::readFile(core::Path("data") / name));
        return files;
    }();
    return data;
}

} // namespace support
