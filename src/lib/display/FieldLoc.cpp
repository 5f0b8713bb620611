/*
 * Puts translated text into fields and lowers the font size until the text fits the box. `Fix`
 * picks the message, from the language file or the English, and `FitText` sets and shrinks it;
 * `FixGroup` does both for several fields that must end at one size. `Batch` hands over a whole
 * sprite, now or when a file loads.
 */
#include "lib/display/FieldLoc.h"

#include "lib/display/FlexiSprite.h"
#include "lib/utils/Texts.h"
#include "platform/core/Text.h"
#include "platform/scene/Stage.h"

namespace lib::FieldLoc {

namespace {

/// "_POPUP_TITLE" for "title" in "popup" on the stage; off the stage, just "TITLE".
std::string PathId(const scene::DisplayObject& object)
{
    if (&object == object.stage())
        return "";
    return (object.stage() ? PathId(*object.parent()) + "_" : "") + Common::ToUpperCase(object.name());
}

std::string Translate(const TextField& field, const std::string& text, std::string_view id,
                      const Loc::Arguments& arguments)
{
    // For that title on the stage the derived id is "IDS__POPUP_TITLE", with two underscores, as
    // the path begins with one.
    return Loc::T(text, id.empty() ? "IDS_" + PathId(field) : std::string(id), arguments);
}

void SetSize(TextField& field, double size)
{
    host::TextFormat format = field.Format();
    // The size stops at 4, or at the present size if that is already smaller, so a font of 3 is
    // not raised to 4.
    format.size = std::max(size, std::min(SMALLEST_FONT_SIZE, format.size));
    field.SetFormat(std::move(format));
}

void ShrinkToFit(TextField& field, double widthMargin, double smallStep)
{
    const auto fits = [&] {
        const core::Size text = field.TextSize();
        return text.height <= field.Box().height &&
               (field.Multiline() || text.width <= field.Box().width - widthMargin);
    };
    // Steps are whole points down to 7 and `smallStep` from there: with 0.5, a size of 9 goes to
    // 8, 7, 6.5. Text still too big at 4 stays so.
    for (double size = 0; (size = field.Format().size) > SMALLEST_FONT_SIZE && !fits();)
        SetSize(field, size - (size < 8 ? smallStep : 1));
}

/// Some glyphs reach beyond the width they are measured at.
double WidthMargin(const TextField& field)
{
    const std::string& font = field.Format().font;
    return core::contains(font, "Ashby") || core::contains(font, "Impact") || core::contains(field.shownText(), "×")
               ? 4
               : 0;
}

} // namespace

void Fix(TextField& field, std::string_view id, const std::optional<std::string>& text, const Loc::Arguments& arguments,
         const Options& options)
{
    const std::string english = text.value_or(options.markup ? field.Content() : field.shownText());
    field.setTouchable(options.enabled);
    FitText(field,
            // Without a language file the field keeps its English, whose placeholders are filled as in English.
            Loc::Loaded() ? Translate(field, english, id, arguments) : Loc::CompleteMessage(english, arguments),
            options);
}

void FitText(TextField& field, const std::string& message, const Options& options)
{
    // A fudge would shrink a field a little more at every fitting, so such a field starts from its first size.
    static std::map<std::string, double> firstSizes;
    if (options.fudge != 0)
        SetSize(field, firstSizes.try_emplace(PathId(field), field.Format().size).first->second);

    // Markup keeps its case, as capitals would also change its tags and entities.
    field.SetContent(options.upperCase && !options.markup ? Common::ToUpperCase(message) : message, options.markup);
    ShrinkToFit(field, WidthMargin(field), 0.5);
    const double extraStep = field.Multiline() && Loc::Language() != "en" ? 1 : 0;
    // A text that fits at 18, in a multiline field outside English with a fudge of 2, ends at 15.
    SetSize(field, field.Format().size - extraStep - std::abs(options.fudge));
}

void FixGroup(const std::vector<std::shared_ptr<TextField>>& fields, const std::vector<std::string>& ids,
              const std::vector<Loc::Arguments>& argumentLists, const Options& options)
{
    if (Loc::Language() == "en" || fields.empty())
        return;
    host::TextFormat shared = fields.front()->Format();
    // Each field starts from the size the one before it ended at, so the size can only fall: from
    // 20, fields that fit at 18, 15 and 17 end at 18, 15 and 15.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        TextField& field = *fields[i];
        const std::string text = Translate(field, field.shownText(), i < ids.size() ? ids[i] : "",
                                           i < argumentLists.size() ? argumentLists[i] : Loc::Arguments());
        field.SetContent(options.upperCase ? Common::ToUpperCase(text) : text, options.markup);
        field.setTouchable(options.enabled);
        field.SetFormat(shared);
        ShrinkToFit(field, 0, 1);
        shared = field.Format();
    }
    for (const auto& field : fields) {
        field->SetFormat(shared);
        SetSize(*field, shared.size - options.fudge);
    }
}

void Batch(FlexiSprite& sprite)
{
    // Before loading, the sprite waits for a file, except when the language is known to be
    // English; then its text stays as it is.
    if (Loc::Loaded())
        sprite.Localise();
    else if (!Loc::Obj || Loc::Language() != "en")
        Loc::Events().listen(Loc::EVENT_LOADED, sprite, &FlexiSprite::Localise);
}

} // namespace lib::FieldLoc
