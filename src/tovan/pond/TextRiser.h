#pragma once

#include "platform/ui/Label.h"

#include <deque>

namespace tovan {

/// A short message that rises into view, rests, and rises away, also while the game is paused. One shows at a time and
/// holds those that wait for their turn. Its parent owns it.
class TextRiser final : public ui::Label {
public:
    /// Without a parent it shows on the root of the screens.
    static void Show(std::string message, scene::Sprite* parent = nullptr);
    /// Removes the one that shows and forgets the rest.
    static void DestroyAll();

    explicit TextRiser(std::string message);

private:
    struct Request {
        std::string message;
        core::Ref<scene::Sprite> parent;
    };

    static void ShowFirstOf(std::deque<Request> requests);
    void FadeOut();
    void MakeWay();

    static inline core::Ref<TextRiser> _showing;

    std::deque<Request> _waiting;
};

} // namespace tovan
