#pragma once

#include "platform/services/Services.h"
#include "platform/services/ShareSheet.h"

namespace lib::NativeShareClass {

/// Opens the system's share sheet, if the device has one, and returns at once.
inline void SimpleShare(const services::ShareContent& content)
{
    if (const auto& sheet = services::Services::current().shareSheet)
        sheet->open(content);
}

} // namespace lib::NativeShareClass
