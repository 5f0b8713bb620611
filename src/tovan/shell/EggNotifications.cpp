/*
 * Turns the hatching times left in the nest into local notifications, soonest first, each with a
 * badge one higher than the last.
 */
#include "tovan/shell/EggNotifications.h"

#include "lib/locale/Loc.h"
#include "lib/services/notification/LocalNotificationManagerClass.h"
#include "tovan/model/Nest.h"

namespace tovan {

using lib::Loc;

void UpdateEggReadyNotifications(const Nest& eggs)
{
    std::vector<int> waits;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, since a damaged egg empties the nest
    for (const auto list = eggs.EggList(); const auto& egg : list)
        if (const int seconds = egg->ClientSecondsRemainingUntilHatch(); seconds > 0)
            waits.push_back(seconds);
    // Sorting makes the badge count up in firing order: waits of 300 and 60 seconds give badge 1
    // after 60 and badge 2 after 300.
    std::ranges::sort(waits);

    for (unsigned badge = 0; const int seconds : waits)
        lib::LocalNotificationManagerClass::SetLocalNotification(
            "NOTIFICATION_EGG_READY", Loc::T("Your Koi egg is about to hatch!", "IDS_LOCALNOTIFICATION_EGG_READY"),
            Loc::T("Vessa", "IDS_LOCALNOTIFICATION_TITLE"), seconds, ++badge);
}

} // namespace tovan
