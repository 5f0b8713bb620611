#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovan {

class GeneticsClass;
class ServerResponseEvent;

/// The koi whose gifts the player stopped waiting for, having been told that each is released if it cannot be
/// delivered. The server releases a koi so only when it knows that the game gave up; an answer that comes late and
/// refuses the gift without releasing the koi leaves it the player's, so it comes back to the list, and the player is
/// told why. The controller owns the one instance.
class LateGiftAnswers final : public core::Object {
public:
    static inline core::Ref<LateGiftAnswers> Obj;

    LateGiftAnswers() { Obj = this; }

    /// The words for a gift's refusal; empty for a result that has none.
    static std::string RefusalText(std::string_view result);

    /// The koi has left the list while its gift is still queued.
    void Await(std::shared_ptr<GeneticsClass> koi);

private:
    void OnAnswer(const ServerResponseEvent& answer);

    std::vector<std::shared_ptr<GeneticsClass>> _koi;
};

} // namespace tovan
