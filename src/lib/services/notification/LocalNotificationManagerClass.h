#pragma once

#include <string>

/// Schedules and cancels the device's local notifications by name. Where the device has none it does nothing.
namespace lib::LocalNotificationManagerClass {

/// `number` is the count on the app's badge.
void SetLocalNotification(std::string_view name, const std::string& message, const std::string& title,
                          double secondsFromNow, unsigned number = 1);
void CancelLocalNotification(std::string_view name);
void CancelAllLocalNotifications();

} // namespace lib::LocalNotificationManagerClass
