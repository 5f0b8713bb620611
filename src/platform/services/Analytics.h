#pragma once

#include "platform/core/Value.h"

namespace services {

/// An analytics provider's tracker.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(std::string_view trackingId, bool collectAdvertisingId) = 0;
    /// A hit is a map whose "type" is "view", "event", "timing", "exception", "social", "transaction" or "item".
    virtual void send(core::Value hit) = 0;
    /// Sends the hits that are still held back.
    virtual void flush() = 0;
};

/// Writes each hit to the outbox "analytics". Nothing leaves the machine.
class LocalAnalytics final : public Analytics {
public:
    void start(std::string_view trackingId, bool collectAdvertisingId) override;
    void send(core::Value hit) override;
    void flush() override;
};

} // namespace services
