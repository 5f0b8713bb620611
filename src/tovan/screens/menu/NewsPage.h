#pragma once

#include <string>
#include <vector>

namespace tovan {

/// Heading and body are HTML. The heading opens a span of the class "heading". An item without any picture is all
/// heading; one whose picture is refused has a heading and a body, but no banner.
struct NewsItem {
    std::string heading;
    std::string bannerUrl;
    std::string body;

    bool operator==(const NewsItem&) const = default;
};

/// Cuts a news page into its items (docs/news.md), in time proportional to its length whatever it holds. A picture is a
/// banner only if it comes by plain HTTP from one of the hosts, which include any port.
std::vector<NewsItem> ParseNewsPage(std::string_view page, const std::vector<std::string>& bannerHosts);

} // namespace tovan
