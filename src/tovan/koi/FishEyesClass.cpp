/*
 * Flips one image between open and closed eyes and sets the time of the next flip. Tick does both,
 * and its owner calls it when NextTick has passed. SetPained changes only the flag and the time,
 * so the picture follows at the next Tick.
 */
#include "tovan/koi/FishEyesClass.h"

#include "lib/utils/RandomClass.h"

#include <limits>

namespace tovan {

namespace {

constexpr std::size_t CLOSED_FRAME = 0;
constexpr std::size_t OPEN_FRAME = 2;
/// Where the head's joint lies, in widths of the picture from its left edge.
constexpr double JOINT_ACROSS = 1.6;

constexpr double BLINK_MS = 200;
constexpr double MIN_OPEN_MS = 200;
constexpr double MAX_EXTRA_OPEN_MS = 7000;
constexpr double NEVER = std::numeric_limits<std::int32_t>::max();

} // namespace

FishEyesClass::FishEyesClass(double scale, const std::vector<scene::TexturePtr>& frames)
    : _closed(frames.at(CLOSED_FRAME)), _open(frames.at(OPEN_FRAME))
{
    setTexture(_open);
    alignPivot(JOINT_ACROSS, 0.5);
    setScale(scale);
}

void FishEyesClass::Tick(double ticks)
{
    const bool opens = !_pained && texture() != _open;
    setTexture(opens ? _open : _closed);
    // At tick 1000 a draw of 3500.7 gives 1000 + 200 + 3500 = 4700.
    if (opens)
        _nextTick = ticks + MIN_OPEN_MS + std::floor(lib::RandomClass::Random(0, MAX_EXTRA_OPEN_MS));
    else
        _nextTick = _pained ? NEVER : ticks + BLINK_MS;
}

void FishEyesClass::SetPained(bool pained)
{
    _pained = pained;
    // Zero makes the next Tick due without waiting out a long open spell or NEVER.
    _nextTick = 0;
}

} // namespace tovan
