#pragma once

#include "tovan/model/KoiLook.h"
#include "tovan/ui/ShareBarDataLoaderClass.h"

namespace tovan {

/// Loads a dragon's pictures, composes the one to share with its boast, and frees them again. A share bar owns it.
class ShareBarDragonSkinLoaderClass final : public ShareBarDataLoaderClass {
public:
    /// `ascended` is for a dragon that has only just become one.
    ShareBarDragonSkinLoaderClass(const KoiLook& look, bool ascended, bool square = true)
        : _look(look), _ascended(ascended), _square(square)
    {
    }

    void StartLoadingData() override;

private:
    void DragonSkinBitmapLoadedHandler();
    std::string Boast() const;

    KoiLook _look;
    bool _ascended;
    bool _square;
};

} // namespace tovan
