#pragma once

#include "platform/ui/SlideTransition.h"

namespace lib {

/// The navigator's slides, with a history that the game can rebuild so that "back" slides backwards. The navigator's
/// owner holds it. A screen is known by its id, which stands for one class of screen.
class OrvaneSlideTransitionManager final : public ui::SlideTransition {
public:
    using SlideTransition::SlideTransition;

    void PushOntoStack(std::string_view screenId) { _stack.emplace_back(screenId); }
    const std::vector<std::string>& Stack() const { return _stack; }
};

} // namespace lib
