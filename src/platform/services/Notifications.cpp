/*
 * Records each request in the outbox and keeps a timer for every notification still to come. When
 * a timer fires, it records the showing and starts `notify-send`. Cancelling drops the entry from
 * `_waiting` together with its timer.
 */
#include "platform/services/Notifications.h"

#include "platform/host/Device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace services {

namespace {

void record(core::Value::Map entry)
{
    host::Device::current().outbox().write("notifications", std::move(entry));
}

} // namespace

void LocalNotifications::schedule(const Notification& notification)
{
    record({{"action", "schedule"},
            {"name", notification.name},
            {"title", notification.title},
            {"actionLabel", notification.actionLabel},
            {"body", notification.body},
            {"fireTime", notification.fireUnixSeconds},
            {"badge", notification.badgeNumber},
            {"smallIcon", notification.smallIcon},
            {"largeIcon", notification.largeIcon},
            {"vibrate", notification.vibrate}});

    // Captures a copy, since the caller's notification may be gone when the timer fires.
    const auto show = [notification] {
        record({{"action", "show"}, {"name", notification.name}, {"badge", notification.badgeNumber}});
        notifyDesktop(notification.title, notification.body);
    };
    const double delaySeconds = notification.fireUnixSeconds - core::Scheduler::current().clock().unixSeconds();
    // Clears out entries whose timers have fired. This must come before the new entry is added,
    // whose timer is not running yet and would be erased too.
    std::erase_if(_waiting, [](const Waiting& waiting) { return !waiting.timer.isRunning(); });
    Waiting& waiting = _waiting.emplace_back();
    waiting.name = notification.name;
    // The timer takes milliseconds: a fire time 5 seconds ahead gives 5000.
    waiting.timer.startOnce(delaySeconds * 1000, {*this, show});
}

void LocalNotifications::cancel(std::string_view name)
{
    record({{"action", "cancel"}, {"name", name}});
    std::erase_if(_waiting, [name](const Waiting& waiting) { return waiting.name == name; });
}

void LocalNotifications::cancelAll()
{
    record({{"action", "cancelAll"}});
    _waiting.clear();
}

void notifyDesktop(const std::string& title, const std::string& body)
{
    // The "--" ends the options, so a title that starts with a dash is still taken as text.
    const char* arguments[] = {"notify-send", "--", title.c_str(), body.c_str(), nullptr};
    // Once started, the child is waited for on a thread of its own, so that it does not stay
    // behind as a zombie and the caller is not held up.
    pid_t child = 0;
    if (host::Device::current().hasWindow() &&
        posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace services
