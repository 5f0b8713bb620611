/*
 * Gathers what the device needs to know at its start: its folders, languages, id and the host it
 * poses as. `Settings::load` reads settings.json, checks it, lays the overrides on top and derives
 * the rest from the merged values. The order matters, because the host profile may need the device
 * id, which may itself come from a setting. Where a setting is absent, the environment, a stored
 * file or a table of host kinds fills in. Damaged input ends in an exception and not in a default.
 */
#include "platform/host/Settings.h"

#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

#include <SDL_filesystem.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace host {

namespace {

constexpr const char* INSTALLED = "app:/vessa";
constexpr const char* IPHONE = "iPhone OS 9.3 iPhone6,1";

// What one host name implies. The system and the URL are defaults that settings may replace; the
// descriptor and the debugger flag follow from the name alone.
struct HostKind {
    std::string_view name;
    const char* operatingSystem;
    const char* loaderUrl;
    const char* appDescriptor;
    bool isDebugger;
};

constexpr HostKind HOST_KINDS[] = {
    {"android", "Linux", INSTALLED, "<android/>", false},
    {"android-debug", "Linux", INSTALLED, "<android/>", true},
    {"android-simulator", "Desktop", INSTALLED, "<android/>", true},
    {"ios", IPHONE, INSTALLED, "<iPhone/>", false},
    {"ios-debug", IPHONE, INSTALLED, "<iPhone/>", true},
    {"ios-simulator", "Desktop", INSTALLED, "<iPhone/>", true},
    {"browser", "Desktop", "http://localhost/vessa", "", false},
    {"local", "Desktop", "file:///vessa", "", true},
};

// An unset variable and an empty one look the same to callers.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

HostProfile profileOf(const core::Value& values, const std::string& deviceId)
{
    const std::string name = values["host"].toText("android");
    const HostKind* kind = std::ranges::find(HOST_KINDS, name, &HostKind::name);
    if (kind == std::end(HOST_KINDS))
        throw std::runtime_error("settings.json names the unknown host \"" + name + "\"; try \"android\"");

    core::Value parameters = values["loaderParameters"];
    // Only the browser host gets parameters by default. An explicit setting replaces this whole
    // map; the two are not merged.
    if (parameters.isNull() && name == "browser")
        parameters = core::Value::Map{{"app_id", "local"}, {"user_id", deviceId}};
    return {.kind = name,
            .operatingSystem = values["operatingSystem"].toText(kind->operatingSystem),
            .loaderUrl = values["loaderUrl"].toText(kind->loaderUrl),
            .loaderParameters = parameters,
            .appDescriptor = kind->appDescriptor,
            .isDebugger = kind->isDebugger,
            .brand = values["brand"].toText("Generic"),
            .model = values["model"].toText("Desktop"),
            .osVersion = values["osVersion"].toText("9.0")};
}

/// From the first of these that names any: the setting, LANGUAGE, LC_ALL, LANG. Each is a list like "pt_BR.UTF-8:en".
std::vector<std::string> preferredLanguages(const std::string& setting)
{
    // A list that yields no language, such as an empty text, passes the choice on to the next
    // source.
    for (const std::string& list : {setting, environment("LANGUAGE"), environment("LC_ALL"), environment("LANG")}) {
        std::vector<std::string> languages;
        for (const std::string& locale : core::split(list, ":")) {
            // Cuts the encoding and the variant off, so "pt_BR.UTF-8" gives "pt-BR" and
            // "sr_RS@latin" gives "sr-RS".
            const std::string tag = core::replaceAll(locale.substr(0, locale.find_first_of(".@")), "_", "-");
            // Tested after the cut, so that "C.UTF-8" counts as "C" and becomes "en" too.
            if (!tag.empty())
                languages.push_back(tag == "C" || tag == "POSIX" ? "en" : tag);
        }
        if (!languages.empty())
            return languages;
    }
    return {"en"};
}

/// Every setting is a text, but for these.
constexpr std::pair<std::string_view, std::string_view> NOT_TEXTS[] = {{"loaderParameters", "an object"},
                                                                       {"socialFriends", "a list"}};

/// Throws, naming the file and the setting, unless the file holds an object whose settings are of the kinds they are
/// read as: a text read from a list would be taken without a word.
void checkKinds(const core::Value& values, const core::Path& file)
{
    if (!values.isMap())
        throw std::runtime_error(file.string() + " must hold one JSON object, such as {\"language\": \"en\"}");
    for (const auto& [name, value] : values.entries()) {
        // A name that is not in the table, even an unknown one, must hold a text.
        const auto* other = std::ranges::find(NOT_TEXTS, name, &std::pair<std::string_view, std::string_view>::first);
        const std::string_view kind = other == std::end(NOT_TEXTS) ? "a text" : other->second;
        // `kind` both picks the test and completes the message: a number under "language" is
        // reported as `"language" must be a text`.
        const bool fits = kind == "an object" ? value.isMap() : kind == "a list" ? value.isList() : value.isText();
        // Null passes for any setting.
        if (!fits && !value.isNull())
            throw std::runtime_error(fmt::format("{}: \"{}\" must be {}", file.string(), name, kind));
    }
}

std::string storedDeviceId(const core::Path& file, std::uint64_t seed)
{
    // A file that is there but cannot be read must throw: a new id would lose the player's account.
    std::string id(core::trim(exists(file) ? core::readFile(file) : ""));
    // A file that is empty or holds only white space counts as having no id, and is overwritten.
    if (id.empty()) {
        // Padded with zeros to sixteen hexadecimal digits: 255 would give 00000000000000ff. The
        // line end is added in the file alone, and `trim` takes it off at the next start.
        id = fmt::format("{:016x}", core::Random(seed).bits());
        core::replaceFile(file, id + '\n');
    }
    return id;
}

} // namespace

// Checking comes before the overrides are laid on, so an error that names the file is about the
// file's own entries. A missing settings.json is no error.
Settings Settings::load(const core::Path& home, const core::Value& overrides, std::uint64_t idSeed)
{
    Settings settings{.home = home, .assets = defaultAssets()};
    if (const core::Path file = home / "settings.json"; exists(file)) {
        settings.values = core::parseJson(core::readFile(file), file.string());
        checkKinds(settings.values, file);
    }
    for (const auto& [name, value] : overrides.entries())
        settings.values.set(name, value);

    settings.languages = preferredLanguages(settings.text("language"));
    settings.deviceId = settings.text("deviceId");
    // An id given as a setting wins, and then the `device-id` file is neither read nor made.
    if (settings.deviceId.empty())
        settings.deviceId = storedDeviceId(home / "device-id", idSeed);
    settings.profile = profileOf(settings.values, settings.deviceId);
    return settings;
}

core::Path Settings::defaultHome()
{
    // A relative path is passed over like an unset one, as it would depend on the folder the
    // program was started from.
    if (const core::Path data = environment("XDG_DATA_HOME"); data.is_absolute())
        return data / "vessa";
    // With HOME=/home/user this gives /home/user/.local/share/vessa.
    if (const core::Path user = environment("HOME"); !user.empty())
        return user / ".local/share/vessa";
    throw std::runtime_error("HOME is not set; give a folder with --home");
}

core::Path Settings::defaultAssets()
{
    if (core::Path given = environment("VESSA_ASSETS"); !given.empty())
        return given;
    // SDL allocates this text, so it must go back through `SDL_free`. It may be null, and then the
    // current folder stands in.
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    const core::Path program(programFolder ? programFolder.get() : ".");
    // A build keeps the assets beside its bin/; an installed game, under share/ of its prefix.
    const core::Path installed = (program / "../share/vessa").lexically_normal();
    const core::Path built = (program / "../assets").lexically_normal();
    // The build's folder wins if both exist, and also if neither does. For a program in /usr/bin
    // the two are /usr/assets and /usr/share/vessa.
    return !is_directory(built) && is_directory(installed) ? installed : built;
}

} // namespace host
