#pragma once

#include "server/Folders.h"
#include "server/http/Http.h"

#include <map>

namespace server {

/// What the server offers for download: the four data files, the news and the pictures. All are read once, at the
/// start, so no request ever names a file on the disk.
class WebFiles final {
public:
    explicit WebFiles(const Folders& folders);

    /// By its path below the root, whose URL the news pages need for their banners.
    Response get(std::string_view name, std::string_view rootUrl) const;

private:
    void readNews(const core::Path& folder);
    void readPictures(const core::Path& folder);

    std::map<std::string, Response, std::less<>> _files;
    /// By the page's name, which is also the file's.
    std::map<std::string, std::string, std::less<>> _news;
};

} // namespace server
