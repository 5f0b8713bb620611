#include "platform/ui/SlideTransition.h"

#include "platform/ui/Navigator.h"

namespace ui {

SlideTransition::SlideTransition(Navigator& navigator)
{
    navigator.setTransition(*this);
}

scene::Tween SlideTransition::play(Screen& leaving, const std::string& leavingId, Screen& entering,
                                   const std::string& enteringId)
{
    const auto known = std::ranges::find(_stack, enteringId);
    const double side = known == _stack.end() ? 1 : -1;
    if (known == _stack.end())
        _stack.push_back(leavingId);
    else
        _stack.erase(known, _stack.end());

    const auto slide = [side, out = core::Ref(leaving), in = core::Ref(entering)](double progress) {
        if (!out || !in)
            return;
        out->setX(-side * progress * out->width());
        in->setX(side * (1 - progress) * out->width());
    };
    const double start = std::exchange(_skipNext, false) ? 1 : 0;
    slide(start);
    return scene::tween(*this, (1 - start) * _seconds).value(start, 1, slide).ease(core::Easing::EaseOut);
}

} // namespace ui
