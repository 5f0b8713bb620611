/*
 * Builds paths below the server's root and takes them apart again by plain string work. For the
 * language "en", NewsPage gives "news/News_en.php", and NewsNameAt turns that back into "News_en".
 */
#include "tovan/model/protocol/ServerPath.h"

namespace tovan::ServerPath {

namespace {

constexpr std::string_view NEWS_FOLDER = "news/", NEWS_PREFIX = "News_";

} // namespace

std::string Script(std::string_view name)
{
    return std::string(name) + std::string(SCRIPT_SUFFIX);
}

std::optional<std::string_view> ScriptName(std::string_view path)
{
    // The suffix alone passes and gives an empty name, which is not the same as nothing.
    if (!path.ends_with(SCRIPT_SUFFIX))
        return std::nullopt;
    return path.substr(0, path.size() - SCRIPT_SUFFIX.size());
}

std::string NewsName(std::string_view language)
{
    return std::string(NEWS_PREFIX) + std::string(language);
}

std::string NewsPage(std::string_view language)
{
    return std::string(NEWS_FOLDER) + Script(NewsName(language));
}

std::optional<std::string> NewsNameAt(std::string_view path)
{
    if (!path.starts_with(NEWS_FOLDER))
        return std::nullopt;
    const auto name = ScriptName(path.substr(NEWS_FOLDER.size()));
    // A further slash is refused, so "news/News_en/x.php" is no page and the name stays a single
    // path part.
    if (!name || !name->starts_with(NEWS_PREFIX) || name->find('/') != std::string_view::npos)
        return std::nullopt;
    return std::string(*name);
}

} // namespace tovan::ServerPath
