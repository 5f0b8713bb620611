/*
 * Loads all downloads into memory at construction and afterwards only looks names up. Data files
 * and pictures share one map of finished responses, while news pages are kept as templates in
 * another, because the root URL is known only per request.
 */
#include "server/http/WebFiles.h"

#include "platform/core/Text.h"
#include "tovan/model/protocol/ServerPath.h"
#include "tovan/model/tuning/DataFiles.h"

namespace server {

namespace fs = std::filesystem;

namespace {

/// Whose news page is shown in a language that has none.
constexpr std::string_view FALLBACK_LANGUAGE = "en";

} // namespace

WebFiles::WebFiles(const Folders& folders)
{
    for (const auto name : tovan::DataFiles::NAMES)
        _files[std::string(name)] = {.body = core::readFile(folders.dataFile(name)), .contentType = "application/json"};
    readNews(folders.data / "news");
    // Read second, so an override replaces the page of the same name and the others stay.
    if (!folders.dataOverrides.empty())
        readNews(folders.dataOverrides / "news");
    readPictures(folders.web);
}

void WebFiles::readNews(const core::Path& folder)
{
    if (is_directory(folder))
        for (const auto& file : fs::directory_iterator(folder))
            if (file.path().extension() == ".html")
                _news[file.path().stem()] = core::readFile(file);
}

void WebFiles::readPictures(const core::Path& folder)
{
    // A missing folder adds nothing. Subfolders are included, and the key is the path below the
    // folder, such as "a/b.png".
    if (is_directory(folder))
        for (const auto& file : fs::recursive_directory_iterator(folder))
            if (file.path().extension() == ".png")
                _files[file.path().lexically_relative(folder)] = {.body = core::readFile(file),
                                                                  .contentType = "image/png"};
}

Response WebFiles::get(std::string_view name, std::string_view rootUrl) const
{
    if (const auto file = _files.find(name); file != _files.end())
        return file->second;

    if (const auto newsName = tovan::ServerPath::NewsNameAt(name))
        for (const std::string& page : {*newsName, tovan::ServerPath::NewsName(FALLBACK_LANGUAGE)})
            if (const auto news = _news.find(page); news != _news.end())
                return {.body = core::replaceAll(news->second, "{root}", rootUrl),
                        .contentType = "text/html; charset=utf-8"};

    return {Status::NotFound, "there is no such file"};
}

} // namespace server
