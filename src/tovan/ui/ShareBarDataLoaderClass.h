#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/host/Bitmap.h"
#include "platform/ui/Events.h"

namespace tovan {

/// Prepares what a share bar shares. The bar makes one for every tap and owns it.
class ShareBarDataLoaderClass : public core::EventDispatcher {
public:
    /// What `ui::COMPLETE` carries.
    struct Data {
        host::Bitmap bitmapData;
        std::string text;
    };

    /// Ends, at once or later, by calling `Complete`.
    virtual void StartLoadingData() = 0;

protected:
    void Complete(Data data) { dispatch(ui::COMPLETE, false, std::move(data)); }
};

} // namespace tovan
