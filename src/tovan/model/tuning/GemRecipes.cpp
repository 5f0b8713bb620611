/*
 * Reads the gem recipes, level by level, and hands them out by level number. Each level's rows are
 * built up in a local recipe, then frozen behind a shared pointer to const.
 */
#include "tovan/model/tuning/GemRecipes.h"

#include "platform/core/Numbers.h"

#include <stdexcept>

namespace tovan {

namespace {

// Any text but "prey" and "portal" counts as a gem, so a misspelt type raises no error.
RecipeItem ReadType(const core::Value& item)
{
    const std::string type = item["type"].toText();
    return type == "prey" ? RecipeItem::Prey : type == "portal" ? RecipeItem::Portal : RecipeItem::Gem;
}

Ingredient ReadIngredient(const core::Value& json)
{
    Ingredient ingredient{.type = ReadType(json), .count = json["count"].toInt()};
    for (const auto& id : json["id"].items())
        ingredient.candidates.push_back(id.toInt());
    // Refused here so that whoever picks a candidate need not check for an empty list. The throw
    // leaves FromJSON altogether, so one bad ingredient rejects the whole file.
    if (ingredient.candidates.empty())
        throw std::runtime_error("A gem recipe has an ingredient without ids: " + json.toText("null"));
    return ingredient;
}

} // namespace

GemRecipes GemRecipes::FromJSON(const core::Value& json)
{
    GemRecipes recipes;
    for (const auto& [level, rows] : json.entries()) {
        Recipe recipe;
        for (const auto& row : rows.items())
            recipe.push_back({
                .first = ReadIngredient(row["first"]),
                .second = row["second"].isNull() ? std::nullopt : std::optional(ReadIngredient(row["second"])),
                .resultType = ReadType(row["result"]),
                .resultId = row["result"]["id"].toInt(),
            });
        // JSON keys are texts, so the level is converted to a number; if two keys give the same
        // number, the later one replaces the earlier.
        recipes._levels[core::toInt(level)] = std::make_shared<const Recipe>(std::move(recipe));
    }
    return recipes;
}

// The caller shares ownership, so a recipe in use outlives a reload of the catalogue.
std::shared_ptr<const Recipe> GemRecipes::Level(int level) const
{
    const auto recipe = _levels.find(level);
    return recipe == _levels.end() ? nullptr : recipe->second;
}

} // namespace tovan
