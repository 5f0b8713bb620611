/*
 * Converts a person's profile to and from JSON, and fills it from a social platform's record. Both
 * readers take ids through one helper, so that an id that is none survives the round trip as null.
 */
#include "tovan/model/UserProfileClass.h"

namespace tovan {

namespace {

core::Value Written(const std::optional<std::string>& id)
{
    return id ? core::Value(*id) : core::Value();
}

// A missing key leaves the id as it is, a null clears it, and anything else replaces it with its
// text.
void ReadId(const core::Value* value, std::optional<std::string>& id)
{
    if (value)
        id = value->isNull() ? std::nullopt : std::optional(value->toText());
}

} // namespace

void UserProfileClass::CopySocialData(const core::Value& data)
{
    if (data.isNull())
        return;
    Name = data["name"].toText();
    ReadId(data.find("id"), PlatformId);
    PictureUrl = data["picture"]["data"]["url"].toText(PictureUrl);
}

core::Value UserProfileClass::toJSON() const
{
    // PictureData is written as null, and FromJSON does not read it.
    return core::Value::Map{
        {"Uid", Written(Uid)},    {"PlatformId", Written(PlatformId)}, {"Name", Name}, {"PictureUrl", PictureUrl},
        {"PictureData", nullptr}, {"SocialPlatform", SocialPlatform},
    };
}

void UserProfileClass::FromJSON(const core::Value& object)
{
    ReadId(object.find("Uid"), Uid);
    ReadId(object.find("PlatformId"), PlatformId);
    Name = object["Name"].toText(Name);
    PictureUrl = object["PictureUrl"].toText(PictureUrl);
    SocialPlatform = object["SocialPlatform"].toInt(SocialPlatform);
}

} // namespace tovan
