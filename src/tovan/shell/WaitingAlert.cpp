/*
 * Keeps one buttonless alert and changes its text when it is shown again. Hiding only withdraws
 * the wish for it; the close that follows asks again, so a Show() in between keeps it open.
 */
#include "tovan/shell/WaitingAlert.h"

#include "platform/host/Device.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"

namespace tovan {

WaitingAlert::WaitingAlert(const RootClass& root) : _root(root)
{
    // One above the alerts' own priority, so that this handler gets the back key first and can
    // stop it.
    host::Device::current().listen(host::Device::KEY_DOWN, *this, &WaitingAlert::OnKeyDown, ui::ALERT_KEY_PRIORITY + 1);
}

void WaitingAlert::Show(std::string text)
{
    _wanted = true;
    if (_alert)
        _alert->setMessage(std::move(text));
    else
        _alert = GameClass::ShowAlert(std::move(text), "", lib::AlertType::ALERT_INFO, {});
}

void WaitingAlert::Hide()
{
    if (std::exchange(_wanted, false))
        AppClass::Obj->CallBackgroundUnsafeFunction({*this, &WaitingAlert::CloseUnlessWanted});
}

void WaitingAlert::CloseUnlessWanted()
{
    if (_alert && !_wanted)
        _alert->close();
}

void WaitingAlert::OnKeyDown(host::KeyEvent& event)
{
    if (event.key != host::Key::Back || !_wanted || _root.IsLoading())
        return;
    event.preventDefault();
    event.stopImmediatePropagation();
}

} // namespace tovan
