#pragma once

#include "driver/App.h"
#include "launch/HostedGame.h"
#include "platform/core/Object.h"

namespace driven {

/// The game as the driver plays it: it adds the game's own fields to `look`, and touches nothing. The driver owns it.
class DrivenGame final : public driver::App, public core::Object {
public:
    explicit DrivenGame(const launch::GameOptions& options);

    void describe(core::Value& look) override;

    launch::HostedGame& hosted() { return _hosted; }

private:
    launch::HostedGame _hosted;
    /// Since the last `look`.
    core::Value::List _errors;
};

} // namespace driven
