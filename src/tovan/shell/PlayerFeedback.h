#pragma once

#include "platform/core/Object.h"

namespace tovan {

class GameClass;

/// Asks a new player, once a day at most, whether they need help or would rate the game. The controller owns it.
class PlayerFeedback final : public core::Object {
public:
    explicit PlayerFeedback(GameClass& game) : _game(game) {}

    void CheckCanAskForPlayerFeedback();
    void AskForPlayerFeedback();
    void OpenSupport();

    static void OpenStorePage();

private:
    void RateGameHandler();

    GameClass& _game;
};

} // namespace tovan
