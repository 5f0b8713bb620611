/*
 * Turns the device's language tag into one of the supported languages, reads that language's XML
 * file and serves texts from it by id. The constructor only chooses the language and publishes the
 * instance; `Load` must follow before `T` can translate. `Load` and `T` work on the instance in
 * `Obj`, and `_loaded` decides between looking an id up and returning the English argument.
 */
#include "lib/locale/Loc.h"

#include "lib/utils/Log.h"
#include "lib/utils/Texts.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace lib {

namespace {

constexpr std::string_view LANGUAGES[] = {"en",      "fr", "it", "de",    "es", "zh-Hans",
                                          "zh-Hant", "ja", "ko", "pt-BR", "th"};
constexpr std::uint32_t FAILURES = Common::LOG_LOCALE | Common::LOG_GAME_ERROR;

// Chinese and Portuguese need their own rules because the general one cuts the tag at the first
// hyphen, and neither "zh" nor "pt" is in the list. So "zh-TW" and plain "zh" give "zh-Hant",
// "pt-PT" gives "pt-BR", "fr-CA" gives "fr" and "nl-NL" falls back to "en".
std::string_view ChooseLanguage(std::string_view tag)
{
    if (tag.starts_with("zh"))
        return tag.starts_with("zh-Hans") || tag.starts_with("zh-CN") ? "zh-Hans" : "zh-Hant";
    if (tag.starts_with("pt"))
        return "pt-BR";
    const auto* supported = std::ranges::find(LANGUAGES, tag.substr(0, tag.find('-')));
    return supported != std::end(LANGUAGES) ? *supported : "en";
}

// Derives the id of a text that was given none: "Arms & Legs." becomes "Arms_&_Legs", then
// "IDS_ARMS_N_LEGS". Rewording such an English text therefore changes its id.
std::string IdFor(std::string_view english)
{
    const std::string words = core::replaceAll(core::replaceAll(english, " ", "_"), ".", "");
    return "IDS_" + Common::ToUpperCase(core::replaceAll(words, "&", "N"));
}

} // namespace

Loc::Loc(std::string_view deviceLanguage, core::Path mainFile)
    : _deviceLanguage(deviceLanguage), _mainFile(std::move(mainFile)), _language(ChooseLanguage(deviceLanguage))
{
    Common::OutputAppendText(fmt::format("Device language {}, using {}", deviceLanguage, _language),
                             Common::LOG_LOCALE);
    Obj = this;
}

Loc::~Loc()
{
    if (Obj == this)
        Obj = nullptr;
}

void Loc::Load()
{
    // `Language` also answers "en" when there is no instance, so this return protects the uses of
    // `Obj` below. English sends no `EVENT_LOADED`.
    if (Language() == "en")
        return;
    const core::Path& mainFile = Obj->_mainFile;
    const core::Path path =
        mainFile.parent_path() / "lang" / fmt::format("{}_{}.xml", mainFile.stem().string(), Language());

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    Obj->_texts.clear();
    // After a failed read the missing nodes are simply empty and the loop adds nothing. A repeated
    // `resname` overwrites the earlier text, and a backslash followed by "n" in the file becomes a
    // line break.
    for (const pugi::xml_node unit : document.document_element().child("file").child("body").children("trans-unit"))
        Obj->_texts[unit.attribute("resname").value()] =
            core::replaceAll(core::trim(unit.child_value("source")), "\\n", "\n");

    Obj->_loaded = parsed && !Obj->_texts.empty();
    if (Obj->_loaded) {
        Events().dispatch(EVENT_LOADED);
        return;
    }
    // The language stays the device's: the server, ordinals and text fitting still follow it, and `T` gives the
    // English texts while no file is loaded.
    Common::OutputAppendText(
        fmt::format("Loc::IOErrorHandler for url: {}: {}", path.string(), parsed ? "no texts" : parsed.description()),
        FAILURES);
}

void Loc::ResetLanguage(std::string_view code)
{
    if (const auto* supported = std::ranges::find(LANGUAGES, code); supported != std::end(LANGUAGES)) {
        // Takes the view from the table, not from `code`, whose characters may not live as long as
        // this object.
        _language = *supported;
        // Must be reset first: for English `Load` returns at once, and `T` would go on using the
        // previous language's texts.
        _loaded = false;
        Load();
    }
}

std::string_view Loc::DeviceLocale()
{
    return Obj && !Obj->_deviceLanguage.empty() ? std::string_view(Obj->_deviceLanguage) : "en-US";
}

std::span<const std::string_view> Loc::SupportedLanguages()
{
    return LANGUAGES;
}

core::EventDispatcher& Loc::Events()
{
    // Created on first use and independent of `Obj`, so listeners can register before there is an
    // instance.
    static core::EventDispatcher events;
    return events;
}

std::string Loc::T(std::string_view english, std::string_view id, const Arguments& arguments)
{
    if (!Loaded())
        return std::string(english);
    const std::string key = id.empty() ? IdFor(english) : std::string(id);
    if (const auto text = Obj->_texts.find(key); text != Obj->_texts.end())
        return CompleteMessage(text->second, arguments);
    Common::OutputAppendText(fmt::format("\n FAILED Loc::_T({}, {})", key, english), FAILURES);
    return "?????";
}

std::string Loc::TU(std::string_view english, std::string_view id, const Arguments& arguments)
{
    return Common::ToUpperCase(T(english, id, arguments));
}

// Moves through the text from brace to brace. With "Hi {0:name}!" it copies "Hi ", finds the colon
// at 1 and the closing brace at 6 of "0:name}!", adds argument 0 and goes on with "!". Inserted
// arguments are not searched for placeholders themselves.
std::string Loc::CompleteMessage(std::string_view text, const Arguments& arguments)
{
    std::string message;
    for (std::size_t open = 0; (open = text.find('{')) != text.npos;) {
        message += text.substr(0, open);
        text.remove_prefix(open + 1);

        const std::size_t colon = text.find_first_not_of("0123456789");
        const std::size_t close = text.find_first_of("}\r\n");
        // A closing brace must come before any line break. Finding one also proves that a
        // non-digit exists, so `text[colon]` is within the text. "{name}" fails for lack of digits
        // and "{0}" for lack of a colon.
        const bool isPlaceholder = close != text.npos && text[close] == '}' && colon > 0 && text[colon] == ':';
        const double index = core::toNumber(text.substr(0, colon));
        // Compared as a double, before the conversion, so that a huge index cannot wrap round to a
        // valid one.
        if (isPlaceholder && index < static_cast<double>(arguments.size())) {
            message += arguments[core::toUint(index)].toText();
            text.remove_prefix(close + 1);
        } else {
            message += '{';
        }
    }
    return message.append(text);
}

} // namespace lib
