/*
 * Simulates and draws the particles of one emitter. `start` puts `advance` on the animation clock,
 * where each step ages the particles, removes the dead, emits new ones and leaves the clock once
 * emission has stopped and none are left. Everything random is drawn once, in `emit`; `render`
 * then works out place and look from a particle's age alone and changes nothing.
 */
#include "platform/scene/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/scene/Painter.h"
#include "platform/scene/Tween.h"

namespace scene {

namespace {

double drawFrom(ParticleConfig::Spread spread)
{
    return spread.value + spread.variance * core::random().between(-1, 1);
}

// Channels are mixed one by one so that none spills into its neighbour. Halfway from 0xFF0000 to
// 0x0000FF, red and blue are both 127.5, round to 128 and give 0x800080.
Colour mix(Colour from, Colour to, double along)
{
    Colour mixed = 0;
    for (const int shift : {16, 8, 0})
        mixed |= static_cast<Colour>(std::lround(std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, along))) << shift;
    return mixed;
}

} // namespace

ParticleSystem::ParticleSystem(const ParticleConfig& config, TexturePtr texture)
    : _config(config), _texture(std::move(texture))
{
    // `emit` never goes beyond this count, so the vector does not have to grow later.
    _particles.reserve(static_cast<std::size_t>(config.maxParticles));
    setBlendMode(config.blendMode);
    setTouchable(false);
}

void ParticleSystem::start()
{
    _emitting = true;
    animate(*this, &ParticleSystem::advance);
}

void ParticleSystem::setEmitter(core::Point position)
{
    _emitter = position;
    if (_lastEmitter)
        return;
    // What was emitted before the emitter had a place must not be left behind at the origin.
    _lastEmitter = position;
    for (Particle& particle : _particles)
        particle.origin = particle.origin + position;
}

void ParticleSystem::setParticleRotation(double start, double end)
{
    _config.start.rotation.value = start;
    _config.end.rotation.value = end;
}

void ParticleSystem::advance(double seconds)
{
    for (Particle& particle : _particles)
        particle.age += seconds;
    // The dead go before the births, since they take up places that `emit` counts.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Births are spread over the step and along the emitter's way, so that a fast trail has no clumps.
    const double perSecond = _config.maxParticles / _config.lifeSeconds.value;
    const core::Point way = _emitter - _lastEmitter.value_or(_emitter);
    // The cap keeps a very long step from owing more than one full set of particles.
    if (_emitting)
        _due = std::min<double>(_due + seconds * perSecond, _config.maxParticles);
    while (_due >= 1) {
        // With 100 births a second, a step of 0.05 s and 0.3 owed, `_due` is 5.3. Five particles
        // are born, aged 0.043, 0.033, 0.023, 0.013 and 0.003 s, and 0.3 stays owed. The oldest
        // starts 0.86 of the way back to the last position.
        const double age = --_due / perSecond;
        emit(_emitter - way * (age < seconds ? age / seconds : 1), age);
    }
    if (_lastEmitter)
        _lastEmitter = _emitter;
    if (!_emitting && _particles.empty())
        stopAnimating(*this);
}

void ParticleSystem::emit(core::Point origin, double age)
{
    const double life = drawFrom(_config.lifeSeconds);
    // A large variance can draw a life that is over already, or even negative. Such a birth is
    // skipped, as is one without a free place, and neither is made up for later.
    if (life <= age || std::ssize(_particles) >= _config.maxParticles)
        return;
    const auto drawLook = [](const ParticleConfig::Look& look) {
        return Look{drawFrom(look.size), drawFrom(look.rotation), drawFrom(look.alpha)};
    };
    const double direction = drawFrom(_config.direction);
    _particles.push_back({.origin = origin + core::Point{drawFrom(_config.x), drawFrom(_config.y)},
                          .velocity = core::Point{std::cos(direction), std::sin(direction)} * drawFrom(_config.speed),
                          .age = age,
                          .life = life,
                          .start = drawLook(_config.start),
                          .end = drawLook(_config.end)});
}

void ParticleSystem::render(Painter& painter)
{
    if (!_texture)
        return;
    const core::Point gravity{_config.gravityX, _config.gravityY};
    const double aspect = _texture->height() / _texture->width();
    for (const auto& [origin, velocity, age, life, start, end] : _particles) {
        const double along = age / life;
        // Solved from the age instead of summed step by step, so the path does not depend on the
        // frame rate, and a particle born within a step is already where it should be.
        const core::Point at = origin + velocity * age + gravity * (age * age / 2);
        // The variance can take a size below zero, which would turn the picture over.
        const double size = std::max(0.0, std::lerp(start.size, end.size, along));
        const core::Matrix turn = core::Matrix::rotation(std::lerp(start.rotation, end.rotation, along));
        painter.placed(turn.then(core::Matrix::translation(at.x, at.y)))
            .faded(std::lerp(start.alpha, end.alpha, along))
            .drawImage(*_texture, {-size / 2, -size * aspect / 2, size, size * aspect}, {0, 0, 1, 1},
                       mix(_config.start.colour, _config.end.colour, along));
    }
}

} // namespace scene
