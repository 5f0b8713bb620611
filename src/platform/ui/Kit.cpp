#include "platform/ui/Kit.h"

#include "platform/scene/Stage.h"
#include "platform/ui/TextInput.h"

#include <stdexcept>

namespace ui {

namespace {

/// Controls that keep invalidating one another go on in the next frame after so many waves.
constexpr int MAX_WAVES = 16;

thread_local Kit* currentKit = nullptr;

int depthOf(const scene::DisplayObject* object)
{
    int depth = 0;
    for (; object; object = object->parent())
        ++depth;
    return depth;
}

} // namespace

Kit::Kit(scene::Stage& stage) : _stage(stage), _outer(std::exchange(currentKit, this))
{
    stage.listen(scene::Stage::VALIDATE, *this, &Kit::validate);
}

Kit::~Kit()
{
    currentKit = _outer;
}

Kit& Kit::current()
{
    if (!currentKit)
        throw std::logic_error("Controls need a ui::Kit");
    return *currentKit;
}

bool Kit::exists()
{
    return currentKit != nullptr;
}

void Kit::setTheme(Theme theme)
{
    _theme = std::move(theme);
    restyle(*_stage);
}

void Kit::clearFocus()
{
    if (const auto input = _focus.lock())
        input->clearFocus();
}

void Kit::restyle(scene::DisplayObject& object)
{
    if (auto* control = dynamic_cast<Control*>(&object))
        control->restyle();
    if (auto* sprite = dynamic_cast<scene::Sprite*>(&object))
        for (const View& child : sprite->children())
            restyle(*child);
}

void Kit::validate()
{
    for (int wave = 0; wave < MAX_WAVES && !_waiting.empty(); ++wave) {
        // Parents go first, since they size their children and validate them on the way.
        for (Waiting& waiting : _waiting)
            waiting.depth = depthOf(waiting.control.get());
        std::ranges::sort(_waiting, {}, &Waiting::depth);

        // An entry is emptied before its turn, so that a layout that throws is not tried again and again.
        const std::size_t count = _waiting.size();
        for (std::size_t index = 0; index < count; ++index) {
            if (const auto control = std::exchange(_waiting[index].control, nullptr).lock()) {
                control->_queued = false;
                if (control->stage())
                    control->validate();
            }
        }
        std::erase_if(_waiting, [](const Waiting& waiting) { return !waiting.control; });
    }
}

} // namespace ui
