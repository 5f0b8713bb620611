#pragma once

#include "platform/core/Geometry.h"
#include "support/Journey.h"

namespace tovan {
class GemProgressDataClass;
}

namespace support {

/// Plays a journey's pond with nothing but taps. It sees through `look`, knows the recipe as a reader of the gem sheet
/// would, and closes whatever interrupts it. Each step throws when its time, in game seconds, is up.
class Hunter final {
public:
    using Condition = std::function<bool()>;

    explicit Hunter(Journey& journey) : _journey(journey) {}

    /// Chases the nearest prey, and while the portal needs some kinds only those.
    void huntUntil(const Condition& done, double seconds);
    /// Swims until the koi is that near to the point of the world.
    void swimTo(core::Point place, double within = 40, double seconds = 120);
    /// Keeps close to the partner, or swims away from it.
    void wooUntil(const Condition& done, double seconds = 120);
    void shunPartnerUntil(const Condition& done, double seconds = 120);
    /// Hunts all that the portal needs and crafts it in the gem sheet.
    void craftPortal(double seconds = 3000);
    /// Takes a crafted portal to its symbol, up to the moment at which it opens.
    void deliverPortal(double seconds = 300);

    /// The koi's place in the world.
    core::Point koiPlace();

private:
    /// Calls `act` with the pond of a `look`, a few times a second.
    void repeat(const std::function<void(const core::Value& pond)>& act, const Condition& done, double seconds,
                std::string_view what);
    void closeInterruption(const core::Value& look);
    void chase(const core::Value& pond);
    /// Taps the point of the canvas or, when it is off the open water, as near to it as can be.
    void tapTowards(const core::Value& pond, core::Point target);
    const tovan::GemProgressDataClass& gems();
    bool needsPrey();

    Journey& _journey;
    int _lastXp = 0;
    int _hungryGlances = 0;
    int _stickyGlances = 0;
};

} // namespace support
