#pragma once

#include "platform/core/Value.h"

#include <map>
#include <memory>
#include <optional>

namespace tovan {

enum class RecipeItem { Prey, Gem, Portal };

struct Ingredient {
    RecipeItem type = RecipeItem::Prey;
    /// Prey kinds or gem ids, of which the server chooses one for each koi. Never empty.
    std::vector<int> candidates;
    /// How many one craft uses.
    int count = 1;
};

struct RecipeRow {
    Ingredient first;
    std::optional<Ingredient> second;
    RecipeItem resultType = RecipeItem::Gem;
    /// A gem id, or for the portal the next level.
    int resultId = 0;
};

using Recipe = std::vector<RecipeRow>;

/// GemsData.json: for each portal level, the rows that turn prey into gems and gems into the portal.
class GemRecipes final {
public:
    /// Throws when an ingredient has no candidates.
    static GemRecipes FromJSON(const core::Value& json);

    /// Null when there is no such level.
    std::shared_ptr<const Recipe> Level(int level) const;

private:
    std::map<int, std::shared_ptr<const Recipe>> _levels;
};

} // namespace tovan
