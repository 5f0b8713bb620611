#pragma once

#include "platform/ui/ScrollText.h"
#include "platform/ui/TextInput.h"
#include "tovan/ui/PopupBaseClass.h"

namespace tovan {

class ServerResponseEvent;

/// The player's conversation with the game's operators, which the server keeps. Messages can be sent once it has
/// arrived.
class PopupSupportClass final : public PopupBaseClass {
public:
    /// Tells the player that support needs a connection.
    static void ShowNoConnection(core::Callback<> onOk = {});

private:
    void initialize() override;
    void InitialiseTitleLayout() override;
    void AddPanel();
    void AddEmailField();
    void AddLog();
    void AddMessageField();

    void GetSupportHistory_CompleteHandler(const ServerResponseEvent& answer);
    void SendButtonTriggeredHandler();

    std::shared_ptr<ui::TextInput> _email;
    std::shared_ptr<ui::ScrollText> _log;
    std::shared_ptr<ui::TextInput> _message;
    std::shared_ptr<ui::Button> _send;
};

} // namespace tovan
