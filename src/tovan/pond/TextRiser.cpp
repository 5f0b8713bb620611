/*
 * Shows messages one after another, each on its own label. The label that shows carries the queue:
 * `Show` adds to it, and when its fade ends `MakeWay` passes the rest to a new label. Disposing of
 * the current label therefore drops the waiting messages too.
 */
#include "tovan/pond/TextRiser.h"

#include "lib/audio/AudioClass.h"
#include "platform/scene/Tween.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {
namespace {

constexpr double RESTING_Y = 200;
constexpr double RISE = 70;
constexpr double TEXT_FADE_SECONDS = 2;
constexpr double REST_SECONDS = 4;

} // namespace

TextRiser::TextRiser(std::string message) : Label(styles::TEXT_RISER_LABEL, std::move(message)) {}

void TextRiser::Show(std::string message, scene::Sprite* parent)
{
    Request request{std::move(message), parent};
    if (_showing)
        _showing->_waiting.push_back(std::move(request));
    else
        ShowFirstOf({std::move(request)});
}

void TextRiser::DestroyAll()
{
    if (const auto riser = _showing.lock())
        riser->dispose();
}

void TextRiser::ShowFirstOf(std::deque<Request> requests)
{
    const Request& request = requests.front();
    // A request whose parent is gone by its turn falls back to the root, like one made without a
    // parent.
    scene::Sprite& parent = request.parent ? *request.parent : AppClass::Obj->RootInstance();
    const auto riser = scene::make<TextRiser>(request.message);
    riser->setWidth(parent.width());
    // The label rises from 270 to 200 in 2 seconds, rests for 4, then rises to 130 in 2 more: 8
    // seconds a message.
    riser->setY(RESTING_Y + RISE);
    riser->setAlpha(0);
    riser->setTouchable(false);
    parent.addChild(riser);

    // `request` refers to the front element, so it must not be used after this.
    requests.pop_front();
    riser->_waiting = std::move(requests);
    _showing = riser;
    scene::tween(*riser, TEXT_FADE_SECONDS)
        .alpha(1)
        .y(RESTING_Y)
        .ease(core::Easing::EaseOut)
        .onComplete({*riser, &TextRiser::FadeOut});
    GameClass::Obj->Audio().Play("Qor_UI_Text");
}

void TextRiser::FadeOut()
{
    scene::tween(*this, TEXT_FADE_SECONDS)
        .delay(REST_SECONDS)
        .alpha(0)
        .y(RESTING_Y - RISE)
        .ease(core::Easing::EaseIn)
        .onComplete({*this, &TextRiser::MakeWay});
}

void TextRiser::MakeWay()
{
    dispose();
    if (!_waiting.empty())
        ShowFirstOf(std::move(_waiting));
}

} // namespace tovan
