/*
 * Turns the XML text of a particle file into a `ParticleConfig`, and refuses the whole file at the
 * first problem. `parse` hands the text to `readConfig`, whose helpers read each element over the
 * defaults that the struct already holds, so what a file leaves out keeps its default. Failed
 * checks go through `require` as `std::runtime_error`, and `parse` adds the source's name to the
 * message.
 */
#include "platform/scene/ParticleConfig.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace scene {

namespace {

constexpr double DEGREE = std::numbers::pi / 180;
constexpr int MOST_PARTICLES = 10000;

void require(bool holds, std::string_view problem)
{
    if (!holds)
        throw std::runtime_error(std::string(problem));
}

// Stray text is refused too: its node has an empty name, which is in no list.
void allowOnly(pugi::xml_node node, std::initializer_list<std::string_view> names)
{
    for (const pugi::xml_node child : node.children())
        require(std::ranges::count(names, child.name()) != 0, fmt::format("unknown element <{}>", child.name()));
}

double number(pugi::xml_attribute attribute, double fallback)
{
    const double value = attribute ? core::toNumber(attribute.value()) : fallback;
    require(std::isfinite(value), fmt::format("\"{}\" is not a number", attribute.value()));
    return value;
}

void read(pugi::xml_node node, ParticleConfig::Spread& spread, double unit = 1)
{
    // A missing element is a null node with null attributes, so the old value is the fallback.
    // That value is multiplied by the unit as well, which is harmless while the spreads read in
    // degrees default to 0.
    spread = {number(node.attribute("value"), spread.value) * unit, number(node.attribute("variance"), 0) * unit};
}

void read(pugi::xml_node node, ParticleConfig::Look& look)
{
    allowOnly(node, {"size", "rotation", "alpha"});
    read(node.child("size"), look.size);
    read(node.child("rotation"), look.rotation, DEGREE);
    read(node.child("alpha"), look.alpha);

    const std::string colour = node.attribute("colour").as_string("#FFFFFF");
    // "#FF8000" becomes "0xFF8000", which is 16744448. Anything of another shape becomes -1 and
    // fails the check below.
    const double rgb = colour.size() == 7 && colour[0] == '#' ? core::toNumber("0x" + colour.substr(1)) : -1;
    require(rgb >= 0, fmt::format("\"{}\" is not a colour", colour));
    look.colour = core::toUint(rgb);
}

BlendMode blendNamed(std::string_view name)
{
    if (name == "add")
        return BlendMode::Add;
    if (name == "multiply")
        return BlendMode::Multiply;
    require(name == "normal", fmt::format("unknown blend \"{}\"", name));
    return BlendMode::Normal;
}

ParticleConfig readConfig(std::string_view xml)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    require(result, result.description());
    const pugi::xml_node root = document.child("particles");
    require(root, "no <particles> element");
    allowOnly(root, {"life", "x", "y", "direction", "speed", "gravity", "start", "end"});

    ParticleConfig config;
    const double most = number(root.attribute("max"), config.maxParticles);
    // Checked before the cast, because casting a double that an int cannot hold is undefined. A
    // fraction is dropped: 99.9 gives 99.
    require(most >= 1 && most <= MOST_PARTICLES, "max is out of range");
    config.maxParticles = static_cast<int>(most);
    config.blendMode = blendNamed(root.attribute("blend").as_string("normal"));
    read(root.child("life"), config.lifeSeconds);
    // `ParticleSystem::advance` divides by this to get its birth rate.
    require(config.lifeSeconds.value > 0, "life must be above 0");
    read(root.child("x"), config.x);
    read(root.child("y"), config.y);
    read(root.child("direction"), config.direction, DEGREE);
    read(root.child("speed"), config.speed);
    config.gravityX = number(root.child("gravity").attribute("x"), 0);
    config.gravityY = number(root.child("gravity").attribute("y"), 0);
    read(root.child("start"), config.start);
    read(root.child("end"), config.end);
    return config;
}

} // namespace

ParticleConfig ParticleConfig::parse(std::string_view xml, std::string_view sourceName)
{
    try {
        return readConfig(xml);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{} is not a particle file: {}", sourceName, error.what()));
    }
}

} // namespace scene
