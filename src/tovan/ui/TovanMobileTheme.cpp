/*
 * Queues two pictures at the given scale, loads them, and makes the controls' look available when
 * both are in. The constructor only starts the load; OnProgress finishes it, and until then the
 * kit has none of these rules.
 */
#include "tovan/ui/TovanMobileTheme.h"

#include "platform/host/Device.h"
#include "platform/ui/Events.h"
#include "platform/ui/Kit.h"
#include "tovan/ui/ThemeRules.h"

namespace tovan {

namespace {

constexpr const char* LOADING_SCREEN = "loadingScreen";

} // namespace

TovanMobileTheme::TovanMobileTheme(int contentScale) : _contentScale(contentScale), _atlas(contentScale)
{
    Obj = this;
    const core::Path& assets = host::Device::current().settings().assets;
    const std::string scale = std::to_string(contentScale) + "x";
    _atlas.enqueue(assets / "textures" / scale / (std::string(ATLAS) + ".png"));
    // Here and not in the loading screen, which would decode it on the game thread.
    _atlas.enqueue(assets / "loadingScreen" / scale / (std::string(LOADING_SCREEN) + ".png"));
    _atlas.load({*this, &TovanMobileTheme::OnProgress});
}

TovanMobileTheme::~TovanMobileTheme()
{
    // Another theme may have taken Obj since, and the end of this one must not clear that.
    if (Obj == this)
        Obj = nullptr;
}

scene::TexturePtr TovanMobileTheme::TakeLoadingScreenPicture()
{
    // Fetched before the removal, after which the atlas no longer finds it by name.
    scene::TexturePtr picture = _atlas.texture(LOADING_SCREEN);
    _atlas.removeTexture(LOADING_SCREEN);
    return picture;
}

scene::TexturePtr TovanMobileTheme::GetHeaderPreyHintTexture(std::string_view preyName) const
{
    return GetTexture("headerPrey" + std::string(preyName));
}

scene::TexturePtr TovanMobileTheme::GetTaskEatPreyTexture(std::string_view preyName) const
{
    return GetTexture("taskPrey" + std::string(preyName));
}

void TovanMobileTheme::OnProgress(double progress)
{
    if (progress < 1)
        return;
    ui::Theme rules;
    theme::DefineLabels(rules);
    theme::DefineButtons(rules);
    theme::DefineControls(rules);
    // The kit gets its rules before the event goes out, so that a listener can make controls at
    // once.
    ui::Kit::current().setTheme(std::move(rules));
    dispatch(ui::COMPLETE);
}

} // namespace tovan
