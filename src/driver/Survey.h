#pragma once

#include "platform/core/Value.h"
#include "platform/scene/Stage.h"

namespace driver {

/// As the answers give lengths and positions.
inline double toTenths(double value)
{
    return std::round(value * 10) / 10;
}

/// What a player could see and tap on the stage at one moment, in the stage's units. Use it before the next frame.
class Survey final {
public:
    explicit Survey(scene::Stage& stage);

    /// A map with "screen", "popups", "texts" and "controls".
    core::Value describe() const;
    bool showsText(std::string_view piece) const;
    /// Where to tap the topmost thing that has that text or name, else the topmost that contains it.
    std::optional<core::Point> find(std::string_view wanted) const;
    /// A map with "problems": each text whose letters leave its control's box or the canvas, that is cut short or that
    /// holds a character that no font has, and each pair of texts whose letters overlap, unless one is in a badge that
    /// the other's control carries. Only what no pop-up covers is audited.
    core::Value audit() const;

private:
    struct Sight {
        scene::DisplayObject* object;
        std::string text;
        /// The part that is not clipped away.
        core::Rect area;
        /// All of it.
        core::Rect box;
    };

    /// The letters that an object draws for a control's text, on the stage.
    struct Ink {
        scene::DisplayObject* drawer;
        /// The sight of the control that shows the text.
        std::size_t owner;
        /// A line each, less what a container clips away; the canvas's edge clips nothing here.
        std::vector<core::Rect> lines;
        /// Those of its characters that no font has.
        std::u32string missing;
    };

    struct Place {
        core::Matrix toStage;
        core::Rect clip;
        /// What containers clip, without the canvas.
        core::Rect cut;
        double alpha;
        std::optional<std::size_t> owner;
    };

    void visit(scene::DisplayObject& object, Place place);
    void addInk(scene::DisplayObject& object, const Place& place);
    bool isBadgeOn(const Ink& one, const Ink& other) const;
    /// A place where a tap would go to that object, if there is one.
    std::optional<core::Point> reach(const Sight& sight) const;
    std::string nameOf(const Sight& control) const;

    scene::Stage& _stage;
    /// Back to front.
    std::vector<Sight> _sights;
    /// Back to front.
    std::vector<Ink> _inks;
    core::Value _screen;
};

} // namespace driver
