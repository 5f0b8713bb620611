#include "bake/engine/Image.h"
#include "platform/core/Json.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

const core::Path ASSETS(VESSA_ASSETS);

/// The region of a picture in an atlas description, which lists them as the pond's atlas and an armature's do.
Image regionOf(const Image& picture, const core::Path& description, const std::string& name)
{
    const core::Value regions = core::parseJson(core::readFile(description))["SubTexture"];
    for (const core::Value& region : regions.items()) {
        if (region["name"].toText() == name)
            return picture.cropped(region["x"].toInt(), region["y"].toInt(), region["width"].toInt(),
                                   region["height"].toInt());
    }
    throw std::runtime_error(description.string() + " has no " + name);
}

/// A part that a filter or a clip wipes out leaves a hole in its creature, and nothing fails but the eye.
TEST(ArmatureArtTest, EveryPartOfAPreyShows)
{
    const core::Path textures = ASSETS / "textures/1x";
    const Image pond = Image::load(textures / "pond.png");
    int parts = 0;
    for (const char* const name :
         {"PreyAngelFish", "PreyBoatman", "PreyFrostFish", "PreyLeaf", "PreyPlankton", "PreyPufferFish",
          "PreyShieldFish", "PreyTadpole", "PreyTauntFish", "PreyUpDownFish"}) {
        const core::Path description = textures / (std::string(name) + "Atlas.json");
        const Image armature = regionOf(pond, textures / "pond.atlas", name);
        const core::Value regions = core::parseJson(core::readFile(description))["SubTexture"];
        for (const core::Value& region : regions.items()) {
            const std::string part = region["name"].toText();
            const Image picture = regionOf(armature, description, part);
            double most = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x)
                    most = std::max(most, picture.at(x, y).a);
            }
            EXPECT_GT(most, 0.3) << name << " " << part;
            ++parts;
        }
    }
    EXPECT_GT(parts, 40);
}

} // namespace
} // namespace bake
