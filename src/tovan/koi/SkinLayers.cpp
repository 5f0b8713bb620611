/*
 * Flattens the layers pixel by pixel: the spot colour over the base by the pattern's alpha, the
 * overlay over both, and the mask last. The colours written are already multiplied by the alpha.
 */
#include "tovan/koi/SkinLayers.h"

namespace tovan {

namespace {

constexpr unsigned FULL = 255;

/// The product of two fractions of 255.
unsigned Times(unsigned a, unsigned b)
{
    // Adding 127 first rounds to nearest: 100 x 150 gives 59, where plain division gives 58.
    return (a * b + FULL / 2) / FULL;
}

} // namespace

// One pass over the pixels, because a list composes a skin for each of its rows.
host::Bitmap ComposeSkin(const SkinLayers& layers, const host::Bitmap& mask, host::Channel maskChannel)
{
    const host::Pixel base = host::Pixel::of({layers.baseColour});
    const host::Pixel spot = host::Pixel::of({layers.spotColour});
    const auto outline = maskChannel == host::Channel::Alpha ? &host::Pixel::a : &host::Pixel::r;

    host::Bitmap skin(layers.pattern.width(), layers.pattern.height());
    host::Pixel* out = skin.pixels().data();
    const host::Pixel* pattern = layers.pattern.pixels().data();
    for (int y = 0; y < skin.height(); ++y) {
        for (int x = 0; x < skin.width(); ++x, ++out, ++pattern) {
            const unsigned alpha = x < mask.width() && y < mask.height() ? mask.pixel(x, y).*outline : FULL;
            if (alpha == 0)
                continue;
            const host::Pixel over = layers.overlay.pixel(x, y);
            const auto blend = [&](std::uint8_t host::Pixel::*channel) {
                // The weights add up to 255, so the sum cannot exceed it. Base 200 and spot 100 at
                // pattern alpha 51 give 160 + 20 = 180.
                const unsigned ground = Times(base.*channel, FULL - pattern->a) + Times(spot.*channel, pattern->a);
                // The overlay's channel is added unweighted, as for colours already multiplied by
                // their alpha; the sum fits a byte while the channel is no greater than that
                // alpha.
                return static_cast<std::uint8_t>(Times(over.*channel + Times(ground, FULL - over.a), alpha));
            };
            *out = {blend(&host::Pixel::r), blend(&host::Pixel::g), blend(&host::Pixel::b),
                    static_cast<std::uint8_t>(alpha)};
        }
    }
    return skin;
}

} // namespace tovan
