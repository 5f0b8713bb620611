// The news page and the small HTML of its items, as any server may send them: no text is an error.

#include "platform/host/Html.h"
#include "tovan/screens/menu/NewsPage.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view html(reinterpret_cast<const char*>(bytes), size);
    (void)host::parseHtml(html, {.size = 20});
    (void)host::htmlToPlainText(html);
    for (const tovan::NewsItem& item : tovan::ParseNewsPage(html, {"news.example"})) {
        (void)host::parseHtml(item.heading, {});
        (void)host::parseHtml(item.body, {});
    }
    return 0;
}
