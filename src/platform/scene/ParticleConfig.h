#pragma once

#include "platform/scene/Colour.h"

#include <string_view>

namespace scene {

/// How a particle system behaves, as read from a file that docs/particles.md describes. Angles are in radians.
struct ParticleConfig {
    /// Each particle draws its own number from `value - variance` to `value + variance`.
    struct Spread {
        double value = 0;
        double variance = 0;
    };

    /// A particle at one end of its life; it changes evenly from the one to the other.
    struct Look {
        Spread size{16};
        Spread rotation;
        Spread alpha{1};
        Colour colour = WHITE;
    };

    /// Throws `std::runtime_error`, naming the source, when the text is not such a file.
    static ParticleConfig parse(std::string_view xml, std::string_view sourceName);

    int maxParticles = 100;
    BlendMode blendMode = BlendMode::Normal;
    Spread lifeSeconds{1};
    /// Where a particle is born, from the emitter.
    Spread x;
    Spread y;
    Spread direction;
    /// Units a second.
    Spread speed;
    /// Units a second squared.
    double gravityX = 0;
    double gravityY = 0;
    Look start;
    Look end;
};

} // namespace scene
