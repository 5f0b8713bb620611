/*
 * Schedules and cancels notifications on the device by name. Where the device offers no
 * notification service, each call does nothing and the caller is not told.
 */
#include "lib/services/notification/LocalNotificationManagerClass.h"

#include "platform/services/Notifications.h"
#include "platform/services/Services.h"

namespace lib::LocalNotificationManagerClass {

// Turns the delay into an absolute time: 3600 seconds from a clock at 1700000000 fires at
// 1700003600. The title also serves as the action's label.
void SetLocalNotification(std::string_view name, const std::string& message, const std::string& title,
                          double secondsFromNow, unsigned number)
{
    if (const auto& notifications = services::Services::current().notifications)
        notifications->schedule({.name = std::string(name),
                                 .title = title,
                                 .actionLabel = title,
                                 .body = message,
                                 .fireUnixSeconds = core::Scheduler::current().clock().unixSeconds() + secondsFromNow,
                                 .badgeNumber = number,
                                 .smallIcon = "info",
                                 .largeIcon = "message"});
}

// Takes the name that was given to SetLocalNotification.
void CancelLocalNotification(std::string_view name)
{
    if (const auto& notifications = services::Services::current().notifications)
        notifications->cancel(name);
}

void CancelAllLocalNotifications()
{
    if (const auto& notifications = services::Services::current().notifications)
        notifications->cancelAll();
}

} // namespace lib::LocalNotificationManagerClass
