#pragma once

#include "platform/core/Object.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tovan {

/// The on-demand textures that a list of dragon rows draws from. At two times scale a pattern's texture takes 4 MB, so
/// only the patterns of the rows in sight, and of a few rows on either side, are kept in the asset store: a row that
/// scrolls into sight finds its dragon there, and one that scrolls away gives its pattern back when it is handed on.
/// The mask and the overlay, which every dragon needs, stay until `DisposeDragonTextures`. The list's screen owns it
/// and shares it with the rows.
class DragonTextures final : public core::Object {
public:
    /// Rows on either side of one in sight whose patterns are loaded ahead.
    static constexpr std::size_t AHEAD = 4;

    /// The pattern of each row of the list, in order, also of rows not added yet.
    explicit DragonTextures(std::vector<int> patterns);

    /// The row shows the item at that place until it shows another or forgets.
    void Show(const core::Object& row, std::size_t index);
    void Forget(const core::Object& row);
    /// The place of a row about to be added, whose pattern is wanted before it is; none once the list is full.
    void Expect(std::optional<std::size_t> index);
    bool IsRequiredDragonTexturesLoaded(int pattern) const;
    /// For each arrival, which may be that of the texture asked for last: gives back what is no longer wanted, and asks
    /// for the next texture wanted.
    void Sweep(std::string_view arrived);
    /// Gives back every texture of the list's patterns, those that others before it left too, except those of
    /// `keep`, and the mask and overlay with them, for a screen that draws from them next. It does nothing after this.
    void DisposeDragonTextures(std::optional<int> keep);

private:
    void Update();
    /// The patterns to keep, the most needed first.
    std::vector<int> Wanted() const;

    std::vector<int> _patterns;
    std::map<const core::Object*, std::size_t> _shown;
    std::optional<std::size_t> _expected;
    /// Asked for and not given back.
    std::set<int> _held;
    /// The texture asked for and not arrived yet. Loads go one at a time.
    std::optional<std::string> _loading;
    /// Textures whose file could not be read. They are not asked for again.
    std::set<std::string> _failed;
    bool _released = false;
};

} // namespace tovan
