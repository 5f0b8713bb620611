#pragma once

#include "platform/core/Object.h"

#include <string>

namespace ui {
class Alert;
}

namespace tovan {

class GameClass;

/// Where play cannot go on as it was: an error, a reset ordered by the server, an app that is too old. Each is told to
/// the player in an alert that leads on. The controller owns it.
class ErrorPath final : public core::Object {
public:
    explicit ErrorPath(GameClass& game) : _game(game) {}

    void HandleError(const std::string& message, bool silent);
    void ServerResettingClient();
    void ShowClientNeedsToBeUpdated();

private:
    void WipeAndOfferReload(const std::string& message);

    GameClass& _game;
    /// The latest crash alert and its cause.
    core::Ref<ui::Alert> _crashAlert;
    std::string _crashMessage;
    bool _wiping = false;
};

} // namespace tovan
