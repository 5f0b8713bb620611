#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Files.h"
#include "platform/core/Value.h"

#include <map>
#include <span>

namespace lib {

/// Produces every text the player sees. The code holds the English; other languages look texts up by id in an XLIFF
/// file. The application makes the one instance at start-up. Without one, or without a readable file, the texts are
/// English, though the language stays the device's.
class Loc final {
public:
    using Arguments = core::Value::List;

    /// Dispatched on `Events()` whenever a language file has been read.
    static constexpr std::string_view EVENT_LOADED = "LanguageLoaded";

    static inline Loc* Obj = nullptr;

    /// Chooses the language by the device's tag ("fr-FR"). Language files lie in "lang/" beside the main file and are
    /// named after it: for "assets/Tovan", French is "assets/lang/Tovan_fr.xml".
    Loc(std::string_view deviceLanguage, core::Path mainFile);
    Loc(const Loc&) = delete;
    Loc& operator=(const Loc&) = delete;
    ~Loc();

    /// Reads the language's file at once, so that no screen is built before it.
    static void Load();
    /// Switches to another supported language and loads it.
    void ResetLanguage(std::string_view code);

    static std::string_view Language() { return Obj ? Obj->_language : "en"; }
    /// The tag whose conventions numbers follow.
    static std::string_view DeviceLocale();
    static bool Loaded() { return Obj && Obj->_loaded; }
    static std::span<const std::string_view> SupportedLanguages();
    static core::EventDispatcher& Events();

    /// In English, the given text as it stands: callers put the numbers in themselves. Otherwise the id's translation
    /// with its placeholders filled, or "?????".
    static std::string T(std::string_view english, std::string_view id = {}, const Arguments& arguments = {});
    /// `T` in capitals.
    static std::string TU(std::string_view english, std::string_view id = {}, const Arguments& arguments = {});
    /// Replaces each "{index:hint}" by that argument. One without an argument stays as it is.
    static std::string CompleteMessage(std::string_view text, const Arguments& arguments);

private:
    std::string _deviceLanguage;
    core::Path _mainFile;
    std::string_view _language;
    bool _loaded = false;
    std::map<std::string, std::string, std::less<>> _texts;
};

} // namespace lib
