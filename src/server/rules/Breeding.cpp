/*
 * Draws looks, attributes and gem recipes from the world's random source. The functions that make
 * koi differ in how they choose a look and then all go through newKoi, which writes the koi as a
 * text of fields and has GeneticsClass parse it. The account's collection and ledger steer the
 * draws, so that a player's first mating and first hatching favour new colours.
 */
#include "server/rules/Breeding.h"

#include "platform/core/Text.h"

#include <fmt/format.h>

#include <set>
#include <vector>

namespace server::breeding {

using tovan::GeneticsClass;
using tovan::KoiLook;

namespace {

int anyBase(core::Random& random)
{
    return random.integer(0, KoiLook::BASES - 1);
}

int anySpot(core::Random& random, bool rare)
{
    // The common spots are numbered from 0 to COMMON_SPOTS - 1, and the rare ones follow them.
    return rare ? random.integer(KoiLook::COMMON_SPOTS, KoiLook::SPOTS - 1)
                : random.integer(0, KoiLook::COMMON_SPOTS - 1);
}

/// Any index below the count but that one.
int otherThan(core::Random& random, int index, int count)
{
    // Moves on by 1 to count - 1 places and wraps, which never returns to the start: index 2 of 5
    // gives 3, 4, 0 or 1. An index at or beyond the count, such as a rare spot among the common
    // ones, needs no exclusion.
    return index < count ? (index + random.integer(1, count - 1)) % count : random.integer(0, count - 1);
}

std::string untrainedAttribute(const World& world)
{
    const int base = world.random.integer(0, world.rules.highestAttributeBase);
    const int cap = world.random.integer(world.rules.lowestAttributeCap, tovan::Settings::MAX_ATTRIBUTE);
    return tovan::Attribute(base, cap, base).toData();
}

int highestOrdinaryPatternCollected(const Account& account)
{
    // Starts just below the first collectors' pattern and walks down to one that has been
    // collected. With that index at 20, and enough patterns, the search begins at 19; it ends at 0
    // even when nothing was collected.
    int pattern = std::min(account.Data().PondData().firstCollectorsSkinIndex, KoiLook::PATTERNS) - 1;
    while (pattern > 0 && account.game.FishCollection()[pattern] == 0)
        --pattern;
    return std::max(pattern, 0);
}

KoiLook partnerLook(const Account& account, const KoiLook& koi)
{
    core::Random& random = account.world.random;
    // So that the first egg can bring something new.
    if (!account.ledger.hasMated)
        return {0, otherThan(random, koi.base, KoiLook::BASES), otherThan(random, koi.spot, KoiLook::COMMON_SPOTS)};

    const Rules& rules = account.world.rules;
    // A partner's pattern may be one step beyond the player's best: after pattern 7 the draw is
    // from 0 to 8, unless the rules cap it lower.
    const int highest = std::min(highestOrdinaryPatternCollected(account) + 1, rules.highestPartnerPattern);
    return {random.integer(0, highest), anyBase(random), anySpot(random, random.chance(rules.partnerRareSpotChance))};
}

/// What the parents can pass on that would be a new common colour of the first pattern.
std::vector<KoiLook> newFirstColours(const Account& account, const KoiLook& own, const KoiLook& partner)
{
    std::vector<KoiLook> looks;
    // A child takes its pattern from one parent, so at least one of them must have pattern 0.
    // Parents that share a base or a spot produce the same look more than once, which makes it
    // likelier to be picked.
    if (own.pattern == 0 || partner.pattern == 0)
        for (const int base : {own.base, partner.base})
            for (const int spot : {own.spot, partner.spot})
                if (const KoiLook look{0, base, spot}; !look.IsRare() && !account.game.FishCollection().Has(look))
                    looks.push_back(look);
    return looks;
}

KoiLook childLook(const Account& account, const tovan::EggDataClass& egg)
{
    core::Random& random = account.world.random;
    const KoiLook& own = egg.TriggerFish()->Look();
    const KoiLook& partner = egg.Partner()->Look();
    if (!account.ledger.hasHatched)
        if (const auto looks = newFirstColours(account, own, partner); !looks.empty())
            return pick(random, looks);

    // Even odds, unless exactly one parent is rare. Then the rare parent's spot passes on with
    // rareChance, whichever parent that is: at 0.3, the own spot has a chance of 0.3 if the own
    // koi is rare and 0.7 if the partner is.
    double ownSpotChance = 0.5;
    if (own.IsRare() != partner.IsRare()) {
        const Rules& rules = account.world.rules;
        const int intelligence = egg.TriggerFish()->IntelligenceAttribute().Value();
        const double rareChance = rules.rareSpotChance + rules.rareSpotChancePerIntelligence * intelligence;
        ownSpotChance = own.IsRare() ? rareChance : 1 - rareChance;
    }
    const auto parent = [&](double ownChance) { return random.chance(ownChance) ? own : partner; };
    // Each part is drawn separately, so a child can mix its parents.
    return {parent(0.5).pattern, parent(0.5).base, parent(ownSpotChance).spot};
}

// Returns an index into the candidates, not the candidate itself. With candidates 5, 8 and 9 and 8
// taken, it gives 0 or 2; when all are taken it falls back to 0 and repeats one. A prey ingredient
// needs at least one candidate.
int chooseCandidate(core::Random& random, const tovan::Ingredient& ingredient, std::set<int>& takenPrey)
{
    if (ingredient.type != tovan::RecipeItem::Prey)
        return 0;
    std::vector<int> free;
    for (int index = 0; index < std::ssize(ingredient.candidates); ++index)
        if (!takenPrey.contains(ingredient.candidates[index]))
            free.push_back(index);
    const int index = free.empty() ? 0 : pick(random, free);
    takenPrey.insert(ingredient.candidates[index]);
    return index;
}

} // namespace

Koi newKoi(Account& account, KoiLook look)
{
    const World& world = account.world;
    std::vector<std::string> fields;
    // The order of the fields is the text format: the look, four attributes, then the rest below.
    for (const int part : {look.pattern, look.base, look.spot})
        fields.push_back(std::to_string(part));
    for (int attribute = 0; attribute < 4; ++attribute)
        fields.push_back(untrainedAttribute(world));
    // No experience, the least energy, no gifts yet, fed now, and the first portal's recipe.
    fields.insert(fields.end(), {"0", fmt::format("{}", GeneticsClass::MIN_ENERGY), "0", std::to_string(world.now),
                                 freshGemProgress(world, 1)});
    return GeneticsClass::MakeFromString(account, core::join(fields, GeneticsClass::SEPARATOR));
}

Koi starterKoi(Account& account)
{
    const int base = anyBase(account.world.random);
    return newKoi(account, {0, base, otherThan(account.world.random, base, KoiLook::COMMON_SPOTS)});
}

Koi randomKoi(Account& account, int pattern, bool rare)
{
    return newKoi(account, {pattern, anyBase(account.world.random), anySpot(account.world.random, rare)});
}

Koi partnerFor(Account& account, const GeneticsClass& koi)
{
    Koi partner = newKoi(account, partnerLook(account, koi.Look()));
    // A new koi has no experience, so this brings the partner level with the koi.
    partner->GainXp(koi.Xp());
    return partner;
}

Koi childOf(Account& account, const tovan::EggDataClass& egg)
{
    return newKoi(account, childLook(account, egg));
}

// The level must have a recipe, as the result is dereferenced unchecked; beginNextPortalLevel
// looks first.
std::string freshGemProgress(const World& world, int level)
{
    using Progress = tovan::GemProgressDataClass;
    // Each part is a number and a count, which starts at none.
    const auto part = [](int number) { return fmt::format("{}{}0", number, Progress::SEPARATOR_1); };
    std::string text = part(level);
    std::set<int> takenPrey;
    // Every ingredient adds a part, so a row with two adds two. The set of taken prey spans the
    // whole recipe, not one row.
    for (const auto recipe = world.rules.data.GemsData().Level(level); const tovan::RecipeRow& row : *recipe) {
        text += fmt::format("{}{}", Progress::SEPARATOR_2, part(chooseCandidate(world.random, row.first, takenPrey)));
        if (row.second)
            text +=
                fmt::format("{}{}", Progress::SEPARATOR_2, part(chooseCandidate(world.random, *row.second, takenPrey)));
    }
    return text;
}

} // namespace server::breeding
