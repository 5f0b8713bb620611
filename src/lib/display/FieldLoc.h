#pragma once

#include "lib/display/TextField.h"
#include "lib/locale/Loc.h"

namespace lib {

class FlexiSprite;

/// Localisation of text fields: a translation is put in and its font shrunk until it fits the field's box.
namespace FieldLoc {

/// No text is shrunk below this, even if it still does not fit.
inline constexpr double SMALLEST_FONT_SIZE = 4;

struct Options {
    bool upperCase = false;
    bool markup = false;
    /// Whether the field takes touches.
    bool enabled = false;
    /// Points to shrink by once the text fits.
    double fudge = 0;
};

/// Without an id the field's place in the tree gives one; without a text, the field's own is the English.
/// Placeholders are filled in English too.
void Fix(TextField& field, std::string_view id = {}, const std::optional<std::string>& text = {},
         const Loc::Arguments& arguments = {}, const Options& options = {});
void FitText(TextField& field, const std::string& message, const Options& options = {});
/// Outside English, translates the fields and gives them all the largest size at which each fits.
void FixGroup(const std::vector<std::shared_ptr<TextField>>& fields, const std::vector<std::string>& ids = {},
              const std::vector<Loc::Arguments>& argumentLists = {}, const Options& options = {});

/// Localises the sprite now, or whenever a language file arrives.
void Batch(FlexiSprite& sprite);

} // namespace FieldLoc

} // namespace lib
