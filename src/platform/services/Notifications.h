#pragma once

#include "platform/core/Timer.h"

#include <list>
#include <string>

namespace services {

struct Notification {
    /// What it is cancelled by. Several may share a name.
    std::string name;
    std::string title;
    std::string actionLabel;
    std::string body;
    double fireUnixSeconds = 0;
    unsigned badgeNumber = 1;
    std::string smallIcon;
    std::string largeIcon;
    bool vibrate = false;
};

/// Notifications that the system shows at a set time.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void schedule(const Notification& notification) = 0;
    virtual void cancel(std::string_view name) = 0;
    virtual void cancelAll() = 0;
};

/// Shows them on the desktop for as long as the program runs, minimised or not, and keeps the outbox "notifications".
class LocalNotifications final : public Notifications, public core::Object {
public:
    void schedule(const Notification& notification) override;
    void cancel(std::string_view name) override;
    void cancelAll() override;

private:
    struct Waiting {
        std::string name;
        core::Timer timer;
    };

    std::list<Waiting> _waiting;
};

/// Shows a desktop notification now, if there is a window and the desktop has `notify-send`.
void notifyDesktop(const std::string& title, const std::string& body);

} // namespace services
