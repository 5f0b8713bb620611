/*
 * Fetches the news page for the current language and fills a list with the items that
 * ParseNewsPage cuts from it. The address is fixed when the screen is constructed; loading starts
 * on initialisation.
 */
#include "tovan/screens/menu/ScreenNewsClass.h"

#include "lib/locale/Loc.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "tovan/model/protocol/ServerPath.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

namespace {

constexpr const char* DEFAULT_BANNER_HOSTS =
    "orvane.invalid,vessa.invalid,www.vessa.invalid,live.vessa.invalid,code.vessa.invalid,test.vessa.invalid";

std::string PageUrl()
{
    return GameClass::Obj->RootURL() + ServerPath::NewsPage(lib::Loc::Language());
}

/// Those of the setting, and the server that the game is playing on.
std::vector<std::string> BannerHosts()
{
    // The setting replaces the default hosts as a whole. The game's own server is added in both
    // cases, with its port if it has one.
    auto hosts = core::split(host::Device::current().settings().text("bannerHosts", DEFAULT_BANNER_HOSTS), ",");
    // "http://host:port/..." has its host between the second slash and the third.
    if (const auto pieces = core::split(GameClass::Obj->RootURL(), "/"); pieces.size() > 2)
        hosts.push_back(pieces[2]);
    return hosts;
}

} // namespace

ScreenNewsClass::ScreenNewsClass() : _page(PageUrl(), false)
{
    _headerTitle = lib::Loc::T("NEWS", "IDS_NEWS_HEADER");
    _enableBackgroundCaustics = true;
}

void ScreenNewsClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    _list = content().addChild(scene::make<ui::List<ListItemRendererNewsItemClass>>());
    _list->setAnchors(ui::Anchors::fill());
    // Listening comes before loading, so that no answer can slip by, however soon it comes.
    _page.listen(lib::Loader::LOAD_COMPLETE, *this, &ScreenNewsClass::OnPageLoaded);
    _page.Load();
}

void ScreenNewsClass::OnPageLoaded()
{
    // Without any data the list simply stays empty.
    if (const auto& page = _page.GetData())
        _list->items().assign(ParseNewsPage(*page, BannerHosts()));
}

} // namespace tovan
