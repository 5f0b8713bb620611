#pragma once

#include "platform/core/Callback.h"

#include <string>
#include <vector>

namespace services {

/// An advertising network's full-screen videos. It keeps one ready by itself.
class VideoAds {
public:
    /// All are called in later frames.
    struct Listeners {
        core::Callback<> started;
        /// Whether the call to action was tapped.
        core::Callback<bool> finished;
        /// Whether a video can be played now.
        core::Callback<bool> playable;
        /// The seconds watched, and the video's length.
        core::Callback<double, double> viewed;
    };
    struct Configuration {
        bool soundEnabled = true;
        bool incentivised = false;
        std::string incentivisedUserId;
    };

    virtual ~VideoAds() = default;

    /// Takes the id of the platform it runs on. False when the network cannot be used.
    virtual bool create(const std::vector<std::string>& appIds, Listeners listeners) = 0;
    virtual bool isAdAvailable() const = 0;
    virtual void playAd(const Configuration& configuration) = 0;
};

} // namespace services
