#pragma once

#include "platform/ui/ButtonGroup.h"

namespace services {

/// Shows a stand-in's dialog or screen as a pop-up. While that is on top it gets the back key before anything of the
/// game's does, as a window of the system would.
void showSystemPopUp(const std::shared_ptr<ui::Control>& popUp, core::Callback<> onBack);
/// An alert of that kind. The back key declines.
void showSystemQuestion(std::string title, std::string message, ui::ButtonItem accept, ui::ButtonItem decline);
void showSystemNotice(std::string title, std::string message);

} // namespace services
