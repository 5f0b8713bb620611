/*
 * An opaque overlay with two lines of text is laid over the stage and takes key and text input
 * away from what lies beneath. It follows the size of the stage, and at each validation of the
 * stage it moves back to the front if something has been added above it. Nothing here removes it.
 */
#include "tovan/shell/SessionExpiredClass.h"

#include "lib/locale/Loc.h"
#include "platform/host/Device.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"

namespace tovan {

namespace {

using lib::Loc;

constexpr std::string_view NAME = "sessionExpired";
constexpr scene::Colour DEEP_WATER = 0x07091E;

std::shared_ptr<ui::Label> MakeText(std::string text, double size, scene::Colour colour)
{
    auto label = scene::make<ui::Label>("", std::move(text));
    label->setFormat({.size = size, .bold = true, .colour = colour, .align = host::TextAlign::Centre});
    label->setWrap(true);
    // The fixed width gives the wrapping its limit, so the long body text breaks into lines.
    label->setWidth(360);
    return label;
}

} // namespace

void SessionExpiredClass::Show()
{
    scene::Stage& stage = scene::Stage::current();
    // The name identifies the overlay, so a repeated call adds the one already there again instead
    // of making a second. This relies on initialize() setting the same name.
    const auto shown = stage.childNamed(NAME);
    stage.addChild(shown ? shown : scene::make<SessionExpiredClass>());
}

void SessionExpiredClass::initialize()
{
    setName(std::string(NAME));
    setSolid(true);
    // Opaque: whatever opens later goes beneath it, and its letters would cross these.
    setBackground(scene::make<scene::Quad>(1, 1, DEEP_WATER));
    setLayout(ui::LinearLayout{.gap = 20, .along = ui::Align::Centre, .across = ui::Align::Centre});

    addChild(MakeText(Loc::T("Session expired", "IDS_SESSION_EXPIRED_TITLE"), 34, 0xE9C46A));
    addChild(MakeText(Loc::T("Your game has been opened somewhere else. Please close the app and start it again.",
                             "IDS_SESSION_EXPIRED_BODY"),
                      21, 0xF6F1E7));
    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &SessionExpiredClass::invalidate);
    scene::Stage::current().listen(scene::Stage::VALIDATE, *this, &SessionExpiredClass::StayInFront);
    // Nothing beneath may act any more, the back key included.
    host::Device& device = host::Device::current();
    device.listen(host::Device::KEY_DOWN, *this, &SessionExpiredClass::Swallow, ui::COVER_KEY_PRIORITY);
    device.listen(host::Device::TEXT_INPUT, *this, &SessionExpiredClass::Swallow, ui::COVER_KEY_PRIORITY);
}

// Cancels the default action and also keeps the event from listeners that come after this one,
// which is why it is registered with the cover priority.
void SessionExpiredClass::Swallow(core::Event& event)
{
    event.preventDefault();
    event.stopImmediatePropagation();
}

void SessionExpiredClass::StayInFront()
{
    scene::Stage& stage = scene::Stage::current();
    // Among four children, index 3 is already the front and nothing is moved; the check avoids
    // reordering the stage at each validation.
    if (stage.childIndex(*this) != stage.childCount() - 1)
        stage.setChildIndex(*this, stage.childCount());
}

// The size comes from the stage and not from the two labels, so the background covers the whole of
// it.
core::Size SessionExpiredClass::measure()
{
    return scene::Stage::current().stageSize();
}

} // namespace tovan
