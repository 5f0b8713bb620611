#pragma once

#include "platform/core/Object.h"

#include <string>

namespace lib {

/// One place for adverts: a banner or a video. The ad service that made it owns it.
class AdServiceAdClass : public core::Object {
public:
    enum Type { AD_TYPE_UNKNOWN = -1, AD_TYPE_BANNER, AD_TYPE_INTERSTITIAL, AD_TYPE_VIDEO };

    virtual void Show() {}
    virtual void Hide() {}
    virtual bool IsAdAvailable() const { return false; }
    virtual bool IsShown() const { return false; }

    const std::string& AdName() const { return _name; }
    Type AdType() const { return _type; }

    /// A network that pays rewards is told this along with each viewing.
    std::string UserData;
    int AdRefreshRate = -1;

protected:
    AdServiceAdClass(Type type, std::string name) : _name(std::move(name)), _type(type) {}

private:
    std::string _name;
    Type _type;
};

/// A strip along one edge of the screen.
class AdServiceAdBannerClass : public AdServiceAdClass {
public:
    enum Placement { AD_PLACEMENT_UNKNOWN = -1, AD_PLACEMENT_BOTTOM, AD_PLACEMENT_TOP };
    enum Size {
        AD_BANNER_SIZE_UNKNOWN = -1,
        AD_BANNER_SIZE_SMART,
        AD_BANNER_SIZE_STANDARD,
        AD_BANNER_SIZE_FULL,
        AD_BANNER_SIZE_LEADERBOARD,
        AD_BANNER_SIZE_MEDIUM_RECTANGLE,
        AD_BANNER_SIZE_INTERSTITIAL,
    };

    Placement AdPlacement = AD_PLACEMENT_BOTTOM;
    Size AdBannerSize = AD_BANNER_SIZE_SMART;

protected:
    explicit AdServiceAdBannerClass(std::string name) : AdServiceAdClass(AD_TYPE_BANNER, std::move(name)) {}
};

/// A full-screen video. Its settings hold from the next `Show`.
class AdServiceAdVideoClass : public AdServiceAdClass {
public:
    /// Watching it earns a reward.
    bool IsIncentivised = true;
    bool SoundEnabled = true;

protected:
    AdServiceAdVideoClass() : AdServiceAdClass(AD_TYPE_VIDEO, {}) {}
};

} // namespace lib
