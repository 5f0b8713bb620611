#pragma once

#include "platform/core/Value.h"

namespace driver {

/// What the driver drives. It is made once `host::Device::current()` exists, makes the stage and the kit itself, and is
/// destroyed after the device has closed. Input reaches it only through the device.
class App {
public:
    virtual ~App() = default;

    /// Adds what only the app knows to the answer of `look`, or replaces what the driver has put there.
    virtual void describe(core::Value& /*look*/) {}
    /// The device's clock is about to jump by that much; a clock of the app's own must follow.
    virtual void onSkip(double /*seconds*/) {}
};

} // namespace driver
