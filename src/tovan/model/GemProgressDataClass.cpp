/*
 * Keeps a flat list of recipe sides, one or two per row, and works out from it what can be crafted
 * and what the portal still needs. Progress comes from a text or from a bare level, and both ways
 * go through Reset, which binds the sides to the level's recipe before anything is counted. Eaten
 * prey and crafted gems then change only the side counts and the portal flags. Totals for the
 * portal are not stored: they are found afresh by following gems from row to row.
 */
#include "tovan/model/GemProgressDataClass.h"

#include "tovan/model/Fields.h"
#include "tovan/model/GemDataClass.h"
#include "tovan/model/tuning/DataFiles.h"
#include "tovan/model/tuning/Lookup.h"

#include <fmt/format.h>

namespace tovan {

namespace {

constexpr auto Symbol = GemDataClass::GemSymbolFromID;

/// The symbol of the gem that a row makes; nothing for the portal row.
int SymbolMadeBy(const RecipeRow& row)
{
    // SYMBOL_NOTHING is 0, which ends the walks below at the portal row.
    return row.resultType == RecipeItem::Gem ? Symbol(row.resultId) : GemDataClass::SYMBOL_NOTHING;
}

} // namespace

void GemProgressDataClass::InitialiseFromData(std::string_view text)
{
    _dataToLoad = text;
    _ready = false;
    LoadData();
}

void GemProgressDataClass::LoadData()
{
    // This can be called repeatedly: once a text is read, _ready turns further calls away, and
    // until the gems data is in, the text stays for toString to give back.
    if (_ready || _dataToLoad.empty() || !_data.IsLoaded(DataFiles::GEMS))
        return;

    const Fields parts(std::exchange(_dataToLoad, {}), SEPARATOR_2);
    const Fields head(parts[0], SEPARATOR_1);
    // A level is never negative: its minus sign would be taken for the separator when the text is read again.
    Reset(head.Count(0));
    // This comes after Reset, which clears both flags. Opened implies crafted: "3-2" sets both at
    // level 3, and "3-1" only the second.
    _portalOpened = head[1] == "2";
    _portalCrafted = head[1] == "1" || _portalOpened;

    // The text decides how many sides remain, but can never add more than the recipe has. With
    // "3-0^1-4^0-2" two sides are kept: candidate 1 with 4 collected, then candidate 0 with 2.
    _progressData.resize(std::min(_progressData.size(), parts.size() - 1));
    for (std::size_t number = 1; Side & side : _progressData) {
        const Fields part(parts[number++], SEPARATOR_1);
        const auto& candidates = side.ingredient->candidates;
        // An index past the end of the candidates falls back to the first one.
        side.candidateIndex = part.Count(0) < std::ssize(candidates) ? part.Count(0) : 0;
        side.id = candidates[side.candidateIndex];
        side.count = part.Count(1);
        if (side.ingredient->type == RecipeItem::Gem && GemDataClass::GemHasNoColour(side.id))
            side.id = AssignGemIDFromPreyEquation(side.id);
    }
}

void GemProgressDataClass::InitialiseFromLevel(int level)
{
    if (!_data.IsLoaded(DataFiles::GEMS))
        throw std::runtime_error("GemsData is not available");
    // The level is checked before Reset, so a throw leaves the present progress as it was.
    if (!_data.GemsData().Level(level))
        throw std::runtime_error(fmt::format("{} is greater than GemsData levels", level));
    Reset(level);
}

void GemProgressDataClass::Reset(int level)
{
    _portalLevel = level;
    _portalCrafted = _portalOpened = false;
    _ready = true;
    // Rows() reads this pointer, so it is set before the sides are built. The sides point into the
    // recipe, and holding it here keeps those pointers valid. For an unknown level it is null,
    // which leaves no sides.
    _gemLevelData = _data.GemsData().Level(level);
    _progressData.clear();
    for (int index = 0; const RecipeRow& row : Rows()) {
        _progressData.push_back({.slot = {index, true}, .ingredient = &row.first, .id = row.first.candidates[0]});
        if (row.second)
            _progressData.push_back(
                {.slot = {index, false}, .ingredient = &*row.second, .id = row.second->candidates[0]});
        ++index;
    }
}

std::string GemProgressDataClass::toString() const
{
    if (!_ready)
        return _dataToLoad;
    // Opened is tested first because its 2 also stands for crafted when read back. The sides
    // follow in list order, the order in which LoadData matches them.
    std::string text = fmt::format("{}{}{}", _portalLevel, SEPARATOR_1, _portalOpened ? 2 : _portalCrafted ? 1 : 0);
    for (const Side& side : _progressData)
        text += fmt::format("{}{}{}{}", SEPARATOR_2, side.candidateIndex, SEPARATOR_1, side.count);
    return text;
}

const Recipe& GemProgressDataClass::Rows() const
{
    static const Recipe NONE;
    return _gemLevelData ? *_gemLevelData : NONE;
}

int GemProgressDataClass::ItemIDForRow(int row, bool first) const
{
    const Side* side = FindSide({row, first});
    return side ? side->id : 0;
}

int GemProgressDataClass::ItemCollectedForRow(int row, bool first) const
{
    const Side* side = FindSide({row, first});
    return side ? side->count : 0;
}

std::optional<PreyCredit> GemProgressDataClass::OnPreyEaten(int preyKind, int count)
{
    if (_portalCrafted)
        return std::nullopt;
    std::optional<PreyCredit> credit;
    for (const Side& side : _progressData) {
        const int row = side.slot.rowIndex;
        // Only one row is credited. The loop goes on to that row's other side, and if it asks for
        // the same prey, it is counted too and the credit names it.
        if (credit && credit->rowIndex != row)
            break;
        if (side.ingredient->type == RecipeItem::Prey && side.id == preyKind && !IsRowCompleted(row)) {
            Add(side, count);
            credit = {side.count, row, side.slot.first};
        }
    }
    // Listeners run after the loop, so they may change the sides without disturbing it, and the
    // credit is already a copy.
    if (credit)
        dispatch(PREY_EATEN);
    return credit;
}

bool GemProgressDataClass::CanCraftRow(int row) const
{
    return HasRow(row) && std::ranges::none_of(_progressData, [row](const Side& side) {
               return side.slot.rowIndex == row && side.count < side.ingredient->count;
           });
}

void GemProgressDataClass::CraftGem(int row)
{
    if (!CanCraftRow(row))
        return;
    for (Side& side : _progressData)
        if (side.slot.rowIndex == row)
            side.count -= side.ingredient->count;
    if (Rows()[row].resultType == RecipeItem::Portal)
        _portalCrafted = true;
    else if (const auto target = FindCraftedGemTargetPoint(row))
        Add(*FindSide(*target));
}

// Symbols are compared instead of whole ids, because a side's id may have been given a colour that
// the row's result lacks.
std::optional<GemSlot> GemProgressDataClass::FindCraftedGemTargetPoint(int row) const
{
    if (HasRow(row))
        for (const Side& side : _progressData)
            if (side.ingredient->type == Rows()[row].resultType && Symbol(side.id) == Symbol(Rows()[row].resultId))
                return side.slot;
    return std::nullopt;
}

void GemProgressDataClass::AwardBonusGem(int gemId)
{
    if (const Side* side = FindGemSide(Symbol(gemId)))
        Add(*side);
}

bool GemProgressDataClass::IsRowCompleted(int row) const
{
    if (!HasRow(row))
        return false;
    return Rows()[row].resultType == RecipeItem::Portal ? _portalCrafted : GemsMissing(row) <= 0;
}

int GemProgressDataClass::CountGemsHave(int symbol) const
{
    const Side* side = FindGemSide(symbol);
    return side ? side->count : 0;
}

// Turns missing gems into prey. With 2 gems missing, 5 prey for each and 3 already held, 2 * 5 - 3
// leaves 7. The first side that asks for the prey decides.
int GemProgressDataClass::CountPreysRemaining(int preyKind) const
{
    if (!_portalCrafted)
        for (const Side& side : _progressData)
            if (side.ingredient->type == RecipeItem::Prey && side.id == preyKind)
                return Saturated(GemsMissing(side.slot.rowIndex) * side.ingredient->count - side.count);
    return 0;
}

const GemProgressDataClass::Side* GemProgressDataClass::FindSide(GemSlot slot) const
{
    return FindFirst(_progressData, slot, &Side::slot);
}

const GemProgressDataClass::Side* GemProgressDataClass::FindGemSide(int symbol) const
{
    return FindFirst(_progressData, true, [symbol](const Side& side) {
        return side.ingredient->type == RecipeItem::Gem && Symbol(side.id) == symbol;
    });
}

void GemProgressDataClass::Add(const Side& side, int count)
{
    // The side must be an element of _progressData, since its address gives the index through
    // which it is changed. Summing as double avoids integer overflow before the result is brought
    // back to int.
    _progressData[&side - _progressData.data()].count = Saturated(static_cast<double>(side.count) + count);
}

int GemProgressDataClass::WithColour(int gemId, int depth) const
{
    // WithColour and RowColour call each other down the recipe until a prey gives a colour. Gem
    // 0x02 made from prey kind 3 gets 0x30 and becomes 0x32. Without a colour the id comes back
    // unchanged.
    for (int row = 0; depth > 0 && row < length(); ++row)
        if (Rows()[row].resultType == RecipeItem::Gem && Rows()[row].resultId == gemId)
            if (const int colour = RowColour(row, depth - 1))
                return colour | gemId;
    return gemId;
}

int GemProgressDataClass::RowColour(int row, int depth) const
{
    for (const Side& side : _progressData) {
        if (side.slot.rowIndex != row)
            continue;
        // A gem side settles the colour even when it has none, while a prey without a colour lets
        // the next side be tried.
        if (side.ingredient->type == RecipeItem::Gem)
            return GemDataClass::GemColourFromID(WithColour(side.ingredient->candidates[0], depth));
        if (const int colour = GemDataClass::GemColourFromPreyID(side.id))
            return colour;
    }
    return GemDataClass::COLOUR_NOTHING;
}

double GemProgressDataClass::GemsRequiredForPortal(int symbol, int depth) const
{
    const Side* side = FindGemSide(symbol);
    if (!side)
        return 0;
    const int made = SymbolMadeBy(Rows()[side->slot.rowIndex]);
    // Multiplies up the chain to the portal. If the portal takes 2 squares and a square takes 3
    // triangles, the portal needs 3 * 2 = 6 triangles. A symbol that no side uses needs 0.
    return side->ingredient->count * (made && depth > 0 ? GemsRequiredForPortal(made, depth - 1) : 1);
}

double GemProgressDataClass::GemsHeldTowardsPortal(int symbol, int depth) const
{
    const Side* held = FindGemSide(symbol);
    if (!held)
        return 0;
    // Gems that have gone into a larger gem still count.
    const Side* used = FindFirst(_progressData, true, [&](const Side& side) {
        // Sides in the portal row are passed over, since only a row that makes a gem leads on to a
        // larger one.
        return side.ingredient->type == RecipeItem::Gem && Symbol(side.id) == symbol &&
               Rows()[side.slot.rowIndex].resultType == RecipeItem::Gem;
    });
    const int made = used ? SymbolMadeBy(Rows()[used->slot.rowIndex]) : GemDataClass::SYMBOL_NOTHING;
    // With 1 triangle in hand, 3 to a square and 1 square held, 1 + 3 * 1 = 4 triangles count.
    return held->count + (made && depth > 0 ? held->ingredient->count * GemsHeldTowardsPortal(made, depth - 1) : 0);
}

double GemProgressDataClass::GemsMissing(int row) const
{
    // The row must exist, as nothing checks it here. A depth of length() is enough for a chain
    // that visits each row once. Needing 6 and holding 4 gives 2, and a surplus is negative.
    const int symbol = Symbol(Rows()[row].resultId);
    return GemsRequiredForPortal(symbol, length()) - GemsHeldTowardsPortal(symbol, length());
}

} // namespace tovan
