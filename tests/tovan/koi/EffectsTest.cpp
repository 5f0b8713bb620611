/*
 * Checks how effects with and without a shared unique_id combine and expire, and that an effect's
 * removeCallback runs once, whether it is removed by hand or runs out.
 */
#include "tovan/koi/PreyAttributesClass.h"

#include <gtest/gtest.h>

namespace tovan {
namespace {

EffectsClass::Effect Make(PreyAttributes attributes)
{
    return std::make_shared<PreyAttributes>(std::move(attributes));
}

TEST(Effects, StackUnlessTheyShareAnId)
{
    EffectsClass effects;
    PreyAttributesClass prey(effects);
    prey.RawAttributes.speed_normal = 100;
    effects.AddEffect(Make({.speed_normal = 0.7}));
    effects.AddEffect(Make({.speed_normal = 0.7}));
    effects.AddEffect(Make({.expiry = 1000, .unique_id = 1, .speed_normal_add = 5}));
    effects.AddEffect(Make({.expiry = 3000, .unique_id = 1, .speed_normal_add = 7}));
    // Effects with id 1 merge into the first one added: its 5 is kept over the later 7, while its
    // end moves out to 3000. This expiry of 2000 does not bring the end forward again.
    effects.AddEffect(Make({.expiry = 2000, .unique_id = 1}));

    effects.CheckEffectExpiry(2999);
    EXPECT_EQ(effects.CombinedEffect().speed_normal_add, 5);
    EXPECT_DOUBLE_EQ(prey.speed_normal(), 49);
    effects.CheckEffectExpiry(3000);
    EXPECT_EQ(effects.CombinedEffect().speed_normal_add, 0);
    EXPECT_DOUBLE_EQ(prey.speed_normal(), 49);
}

TEST(Effects, TellOfTheirEndOnce)
{
    EffectsClass effects;
    core::Object owner;
    std::string ended;
    const auto add = [&](char name) {
        auto effect = Make({.expiry = 10, .removeCallback = {owner, [&ended, name] { ended += name; }}});
        effects.AddEffect(effect);
        return effect;
    };
    add('a');
    const auto removed = add('b');
    add('c');

    // The second removal finds nothing and calls nothing back. Expiry then takes c before a, the
    // latest added first.
    effects.RemoveEffect(removed);
    effects.RemoveEffect(removed);
    effects.CheckEffectExpiry(10);
    EXPECT_EQ(ended, "bca");
    EXPECT_TRUE(effects.Empty());
}

} // namespace
} // namespace tovan
