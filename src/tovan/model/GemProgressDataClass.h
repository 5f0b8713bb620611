#pragma once

#include "platform/core/EventDispatcher.h"
#include "tovan/model/tuning/GemRecipes.h"

#include <optional>

namespace tovan {

class DataFiles;

/// One ingredient's place in a recipe.
struct GemSlot {
    int rowIndex = 0;
    bool first = true;

    bool operator==(const GemSlot&) const = default;
};

/// Where an eaten prey was counted, and how many that ingredient now holds.
struct PreyCredit {
    int accumulated = 0;
    int rowIndex = 0;
    bool first = true;
};

/// One koi's progress through the recipe of its portal level: what the server chose for each ingredient, how much of it
/// is collected, and whether the portal is crafted and opened. The koi's record owns it.
class GemProgressDataClass final : public core::EventDispatcher {
public:
    static constexpr std::string_view PREY_EATEN = "PreyEatenEvent";
    static constexpr std::string_view SEPARATOR_1 = "-";
    static constexpr std::string_view SEPARATOR_2 = "^";

    explicit GemProgressDataClass(const DataFiles& data) : _data(data) {}

    /// Takes a progress text. While the gems data file is not in, the text waits for `LoadData`.
    void InitialiseFromData(std::string_view text);
    void LoadData();
    /// Nothing collected, and the first candidate for each ingredient. Throws when there is no such level.
    void InitialiseFromLevel(int level);
    /// A text that is still waiting comes back as it was given.
    std::string toString() const;

    bool Ready() const { return _ready; }
    int PortalLevel() const { return _portalLevel; }
    bool PortalCrafted() const { return _portalCrafted; }
    bool PortalOpened() const { return _portalOpened; }
    void SetPortalOpened() { _portalOpened = true; }

    /// The level's recipe; empty when the gems data lack the level.
    const Recipe& Rows() const;
    int length() const { return static_cast<int>(Rows().size()); }
    /// The chosen prey kind or gem id, and how many are held; 0 for a side that the row lacks.
    int ItemIDForRow(int row, bool first) const;
    int ItemCollectedForRow(int row, bool first) const;

    /// Counts the prey into the first unfinished row that asks for it; none when no row does.
    std::optional<PreyCredit> OnPreyEaten(int preyKind, int count = 1);

    bool CanCraftRow(int row) const;
    /// Does nothing unless the row can be crafted.
    void CraftGem(int row);
    /// The ingredient that takes what the row makes.
    std::optional<GemSlot> FindCraftedGemTargetPoint(int row) const;
    /// Only the gem's symbol matters.
    void AwardBonusGem(int gemId);

    /// Whether enough of the row's result exists for the portal.
    bool IsRowCompleted(int row) const;
    int CountGemsHave(int symbol) const;
    /// How many more of this prey the portal needs; negative when there is a surplus.
    int CountPreysRemaining(int preyKind) const;

    /// The id with the colour of the first coloured prey that goes into that gem.
    int AssignGemIDFromPreyEquation(int gemId) const { return WithColour(gemId, length()); }
    int GetGemColour(int row) const { return RowColour(row, length()); }

private:
    struct Side {
        GemSlot slot;
        const Ingredient* ingredient;
        int candidateIndex = 0;
        int id = 0;
        int count = 0;
    };

    /// Starts over with every ingredient of the level at its first candidate.
    void Reset(int level);
    bool HasRow(int row) const { return row >= 0 && row < length(); }
    const Side* FindSide(GemSlot slot) const;
    const Side* FindGemSide(int symbol) const;
    void Add(const Side& side, int count = 1);

    // Each follows a chain of rows for at most `depth` steps, which ends a recipe that loops.
    int WithColour(int gemId, int depth) const;
    int RowColour(int row, int depth) const;
    double GemsRequiredForPortal(int symbol, int depth) const;
    double GemsHeldTowardsPortal(int symbol, int depth) const;
    double GemsMissing(int row) const;

    const DataFiles& _data;
    std::string _dataToLoad;
    std::shared_ptr<const Recipe> _gemLevelData;
    /// In row order, first before second. A short text leaves the last ones out.
    std::vector<Side> _progressData;
    int _portalLevel = 0;
    bool _ready = false;
    bool _portalCrafted = false;
    bool _portalOpened = false;
};

} // namespace tovan
