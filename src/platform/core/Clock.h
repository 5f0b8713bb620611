#pragma once

#include <atomic>

namespace core {

/// The time of day. Whoever needs it is handed a clock, so that a test or the driver can supply one that it moves.
/// Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double unixSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double unixSeconds() const override;
};

/// Stands still until it is moved.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double unixSeconds) : _unixSeconds(unixSeconds) {}

    double unixSeconds() const override { return _unixSeconds; }
    void set(double unixSeconds) { _unixSeconds = unixSeconds; }
    void advance(double seconds) { _unixSeconds += seconds; }

private:
    std::atomic<double> _unixSeconds;
};

/// Real seconds since some fixed moment. For pacing frames and measuring speed; never for the rules of a game.
double realSeconds();

} // namespace core
