#include "tovan/screens/menu/NewsPage.h"

#include <algorithm>
#include <optional>

namespace tovan {

namespace {

constexpr auto NONE = std::string_view::npos;
/// Opened before each block and never closed, so that the heading's text takes the heading's look.
constexpr std::string_view HEADING_SPAN = R"(<span class="heading">)";
constexpr std::string_view BLOCK_START = "<div", BLOCK_END = "</div>", IMAGE_START = "<img src=", QUOTES = "\"'";

/// A text cut at a banner's tag.
struct Cut {
    std::string_view before;
    std::string_view url;
    std::string_view after;
};

bool Skip(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

bool IsAllowed(std::string_view url, const std::vector<std::string>& hosts)
{
    return std::ranges::any_of(hosts, [url](const std::string& host) {
        std::string_view rest = url;
        return !host.empty() && Skip(rest, "http://") && Skip(rest, host) && Skip(rest, "/") && !rest.empty();
    });
}

/// At the first picture from one of the hosts, or at the first picture of all when any host will do.
std::optional<Cut> CutAtPicture(std::string_view text, const std::vector<std::string>& hosts, bool anyHost = false)
{
    for (auto start = text.find(IMAGE_START); start != NONE; start = text.find(IMAGE_START, start + 1)) {
        std::string_view rest = text.substr(start + IMAGE_START.size());
        if (!Skip(rest, "\"") && !Skip(rest, "'"))
            continue;
        const auto quote = rest.find_first_of(QUOTES);
        if (quote == NONE)
            break;
        const std::string_view url = rest.substr(0, quote);
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', quote + 1), rest.size()));
        if ((Skip(rest, "/>") || Skip(rest, ">")) && (anyHost || IsAllowed(url, hosts)))
            return Cut{text.substr(0, start), url, rest};
    }
    return std::nullopt;
}

NewsItem ParseBlock(std::string_view block, const std::vector<std::string>& hosts)
{
    const auto first = CutAtPicture(block, hosts);
    if (!first) {
        // A picture that is not a banner is never fetched, but it still ends the heading, which would otherwise run
        // into the body.
        if (const auto refused = CutAtPicture(block, hosts, true))
            return {.heading = std::string(refused->before), .body = std::string(refused->after)};
        return {.heading = std::string(block)};
    }
    const auto second = CutAtPicture(first->after, hosts);
    return {std::string(first->before), std::string(first->url), std::string(second ? second->before : first->after)};
}

} // namespace

std::vector<NewsItem> ParseNewsPage(std::string_view page, const std::vector<std::string>& bannerHosts)
{
    std::vector<NewsItem> items;
    for (auto start = page.find(BLOCK_START); start != NONE; start = page.find(BLOCK_START)) {
        page.remove_prefix(start);
        // At least one character stands inside the opening tag, and one between the tags.
        const auto opened = page.find('>', BLOCK_START.size() + 1);
        const auto end = opened == NONE ? NONE : page.find(BLOCK_END, opened + 2);
        if (end == NONE)
            break;
        items.push_back(
            ParseBlock(std::string(HEADING_SPAN).append(page.substr(0, end + BLOCK_END.size())), bannerHosts));
        page.remove_prefix(end + BLOCK_END.size());
    }
    return items;
}

} // namespace tovan
