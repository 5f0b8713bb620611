/*
 * Lays out one or two centred buttons and turns a tap on the first into an open share sheet.
 * OnShare has a loader prepare the picture and the text, and only its completion event leads to
 * Share, so the sheet may open some time after the tap.
 */
#include "tovan/ui/ShareBarClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "lib/social/NativeShareClass.h"
#include "platform/host/Device.h"
#include "platform/scene/Quad.h"
#include "tovan/ui/Styles.h"

namespace tovan {

ShareBarClass::ShareBarClass(double width, double height, core::Callback<> onContinue, LoaderGetter getLoader)
    : _getLoader(std::move(getLoader))
{
    setMinWidth(width);
    setMinHeight(height);
    setBackground(MakeBarBackground());
    setLayout(ui::LinearLayout{
        .direction = ui::Direction::Horizontal, .gap = 20, .along = ui::Align::Centre, .across = ui::Align::Centre});
    // Added first, so that its place in the list is BUTTON_SHARE, 0. The other, at 1, exists only
    // if a callback was given.
    AddButton(lib::Loc::T("Share", "IDS_SHARE"), {*this, &ShareBarClass::OnShare});
    if (onContinue)
        AddButton(lib::Loc::T("Continue", "IDS_CONTINUE"), std::move(onContinue));
}

void ShareBarClass::Share(const ShareBarDataLoaderClass::Data& data)
{
    lib::NativeShareClass::SimpleShare(
        {.text = data.text + " #VessaGame",
         .link = host::Device::current().settings().text("gameUrl", "https://vessa.invalid/"),
         .picture = data.bitmapData});
}

void ShareBarClass::AddButton(std::string label, core::Callback<> handler)
{
    const auto button = lib::ControlsHelper::CreateButton({.label = std::move(label),
                                                           .style = styles::MEDIUM_BUTTON,
                                                           .handler = {*this, std::move(handler)},
                                                           .parent = this});
    button->setMinWidth(160);
    _buttons.push_back(button);
}

void ShareBarClass::OnShare()
{
    _loader = _getLoader();
    // Listens before the start, because a loader may complete within StartLoadingData and its
    // event would then find no listener.
    _loader->listen(ui::COMPLETE, *this, [this](core::Event& event) {
        _loader->unlisten(*this);
        Share(event.data<ShareBarDataLoaderClass::Data>());
    });
    _loader->StartLoadingData();
}

ui::View MakeBarBackground()
{
    const auto ground = scene::make<scene::Quad>(1, 1, styles::PANEL);
    // Only the ground is made translucent; the buttons above it stay opaque.
    ground->setAlpha(0.25);
    return ground;
}

} // namespace tovan
