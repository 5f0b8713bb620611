#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/ParticleConfig.h"
#include "platform/scene/Texture.h"

namespace scene {

/// A stream of small pictures from an emitter, drawn in one batch. Particles stay behind when the emitter moves, which
/// makes a trail. It takes no touches, has no size, and is on the animation clock from `start` until its last particle
/// has died.
class ParticleSystem final : public DisplayObject {
public:
    ParticleSystem(const ParticleConfig& config, TexturePtr texture);

    void start();
    /// Emits no more; the particles that exist live out their time.
    void stop() { _emitting = false; }
    bool isEmitting() const { return _emitting; }
    std::size_t particleCount() const { return _particles.size(); }

    /// In the system's own units.
    core::Point emitter() const { return _emitter; }
    void setEmitter(core::Point position);
    /// The rotations with which new particles begin and end their lives, in place of the configuration's.
    void setParticleRotation(double start, double end);

    core::Rect boundsThrough(const core::Matrix& matrix) const override { return matrix.boundsOf({}); }

private:
    struct Look {
        double size;
        double rotation;
        double alpha;
    };
    struct Particle {
        core::Point origin;
        core::Point velocity;
        double age;
        double life;
        Look start;
        Look end;
    };

    void render(Painter& painter) override;
    void advance(double seconds);
    void emit(core::Point origin, double age);

    ParticleConfig _config;
    TexturePtr _texture;
    std::vector<Particle> _particles;
    core::Point _emitter;
    /// Where the emitter was at the last step; none until it has been placed.
    std::optional<core::Point> _lastEmitter;
    /// The fraction of a particle that is owed.
    double _due = 0;
    bool _emitting = false;
};

} // namespace scene
