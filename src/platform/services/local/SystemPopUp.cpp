#include "platform/services/local/SystemPopUp.h"

#include "platform/host/Device.h"
#include "platform/ui/Kit.h"

#include <limits>

namespace services {

void showSystemPopUp(const std::shared_ptr<ui::Control>& popUp, core::Callback<> onBack)
{
    ui::Kit::current().popUps().add(popUp);
    host::Device::current().listen(
        host::Device::KEY_DOWN, *popUp,
        [shown = popUp.get(), onBack = std::move(onBack)](host::KeyEvent& event) {
            if (event.key != host::Key::Back || !ui::Kit::current().popUps().isTopLevel(*shown))
                return;
            event.preventDefault();
            event.stopImmediatePropagation();
            onBack();
        },
        std::numeric_limits<int>::max());
}

} // namespace services
