/*
 * Draws the pond's edge as one ring object and animates it when the pond grows. Grow() only scales
 * the existing ring; OnGrown() then raises the size index and builds a new ring at full size.
 * Reset() cancels a growth under way, which leaves the size index as it was.
 */
#include "tovan/pond/PondRim.h"

#include "lib/locale/Loc.h"
#include "tovan/pond/PondBoundaryClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/pond/TextRiser.h"

namespace tovan {

namespace {

constexpr double GROWTH_SECONDS = 4;
constexpr scene::Colour BEYOND_AT_ENTRY = 0x07091E;
constexpr scene::Colour BEYOND_AFTER_GROWTH = 0x255D74;

} // namespace

void PondRim::Reset()
{
    _growth.cancel();
    // A ring of the right size is kept, and scale 1 undoes a growth that was broken off.
    if (_ring && _ring->PondIndex() == _pond.PondSizeIndex())
        _ring->setScale(1);
    else
        Build(BEYOND_AT_ENTRY);
}

void PondRim::Grow()
{
    // Needs a next size, so PondPortal calls this only below the largest. From a limit of 1000 to
    // a radius of 1500 the scale is 1.5.
    const double nextRadius = ScreenPondClass::WORLD_RADII.at(_pond.PondSizeIndex() + 1);
    _growth = scene::tween(*_ring, GROWTH_SECONDS)
                  .scale(nextRadius / _pond.WorldMoveLimit())
                  .ease(core::Easing::EaseIn)
                  .onComplete({*this, &PondRim::OnGrown});
}

void PondRim::OnGrown()
{
    // Must come before Build(), which reads the index.
    _pond.SetPondSizeIndex(_pond.PondSizeIndex() + 1);
    Build(BEYOND_AFTER_GROWTH);
    TextRiser::Show(lib::Loc::T("Congratulations \nyou have expanded the pond.", "IDS_TEXT_RISER_POND_EXPANDED"));
}

void PondRim::Build(scene::Colour beyond)
{
    const std::array<PondBoundaryClass::Ring, 6> rings{{{_pond.WorldMoveLimit() + 10, 0x87E1E9, 0},
                                                        {50, 0x87E1E9},
                                                        {50, 0xE4F3F6},
                                                        {20, 0x87E1E9},
                                                        {14, 0x6BAEC1},
                                                        {400, beyond}}};
    if (_ring)
        _ring->dispose();
    _ring = _pond.Environment().addChild(scene::make<PondBoundaryClass>(_pond.PondSizeIndex(), rings));
}

} // namespace tovan
