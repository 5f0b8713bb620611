#pragma once

#include "platform/core/Files.h"
#include "platform/core/Value.h"

namespace host {

/// What a kind of host says about itself.
struct HostProfile {
    /// "android", "ios", "browser" and the others of docs/settings.md.
    std::string kind;
    std::string operatingSystem;
    /// Where the program was loaded from: "app:/..." when installed, "file:/..." or a web address.
    std::string loaderUrl;
    /// A map of texts, as the page around a browser build passes them.
    core::Value loaderParameters;
    /// The installed package's description of itself.
    std::string appDescriptor;
    bool isDebugger = false;
    std::string brand;
    std::string model;
    std::string osVersion;
};

/// Where the device keeps its files, who it is, and what settings.json in the home folder says (docs/settings.md).
struct Settings {
    core::Path home;
    core::Path assets;
    /// Most wanted first, as "pt-BR" or "en"; never empty.
    std::vector<std::string> languages;
    /// Random, made once for the home folder.
    std::string deviceId;
    HostProfile profile;
    /// All of settings.json.
    core::Value values;

    /// A named setting: a host, an id, a key or a link.
    std::string text(std::string_view name, std::string_view fallback = "") const
    {
        return values[name].toText(fallback);
    }

    /// Reads the home folder, which must exist, and the environment. `overrides` replace entries of the file, and a
    /// new device id is drawn from the seed. Throws, naming the file, when it is damaged.
    static Settings load(const core::Path& home, const core::Value& overrides, std::uint64_t idSeed);

    /// `$XDG_DATA_HOME/vessa`.
    static core::Path defaultHome();
    /// `$VESSA_ASSETS`, or `../assets` from the program's folder.
    static core::Path defaultAssets();
};

} // namespace host
