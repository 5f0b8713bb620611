#pragma once

#include "platform/core/Value.h"

#include <optional>

namespace tovan {

/// The social platform types, as profiles and the snapshot number them.
namespace social_platform {
inline constexpr int FACEBOOK = 0;
inline constexpr int GAME_CENTER = 1;
inline constexpr int GAME_SERVICES = 2;
inline constexpr int NONE = 255;
} // namespace social_platform

/// Who the player is, or one of their friends.
struct UserProfileClass {
    /// The game's own id for the person.
    std::optional<std::string> Uid;
    /// The social network's id, or the device id.
    std::optional<std::string> PlatformId;
    std::string Name;
    std::string PictureUrl;
    int SocialPlatform = social_platform::NONE;

    void Clear() { *this = {}; }
    /// Takes name, id and picture from a social platform's record of the person. Null changes nothing.
    void CopySocialData(const core::Value& data);

    core::Value toJSON() const;
    /// Sets the fields that the object names.
    void FromJSON(const core::Value& object);
};

} // namespace tovan
