#pragma once

#include "platform/core/Value.h"
#include "platform/scene/Stage.h"

namespace driver {

/// What a player could see and tap on the stage at one moment, in the stage's units. Use it before the next frame.
class Survey final {
public:
    explicit Survey(scene::Stage& stage);

    /// A map with "screen", "popups", "texts" and "controls".
    core::Value describe() const;
    bool showsText(std::string_view piece) const;
    /// Where to tap the topmost thing that has that text or name, else the topmost that contains it.
    std::optional<core::Point> find(std::string_view wanted) const;

private:
    struct Sight {
        scene::DisplayObject* object;
        std::string text;
        /// The part that is not clipped away.
        core::Rect area;
    };

    void visit(scene::DisplayObject& object, const core::Matrix& toStage, core::Rect clip, double alpha);
    /// A place where a tap would go to that object, if there is one.
    std::optional<core::Point> reach(const Sight& sight) const;
    std::string nameOf(const Sight& control) const;

    scene::Stage& _stage;
    /// Back to front.
    std::vector<Sight> _sights;
    core::Value _screen;
};

} // namespace driver
