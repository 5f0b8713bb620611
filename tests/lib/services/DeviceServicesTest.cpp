/*
 * Drives analytics, notifications and sharing, then reads back the records they leave in the
 * device's outbox. Column picks one field out of each record in the order of writing, so a single
 * expectation covers both the order and the number of records. Time passes only through
 * device.skip, which makes intervals and firing times exact.
 */
#include "lib/services/analytics/AnalyticsServiceClass.h"
#include "lib/services/notification/LocalNotificationManagerClass.h"
#include "lib/social/NativeShareClass.h"
#include "platform/host/ImageFile.h"
#include "support/UiStage.h"

#include <gmock/gmock.h>

namespace lib {
namespace {

using testing::ElementsAre;

struct DeviceServicesTest : testing::Test, support::UiStage {
    /// That field of each record of the outbox.
    std::vector<std::string> Column(std::string_view outbox, std::string_view field)
    {
        std::vector<std::string> column;
        // A record without the field still adds an empty text, which keeps the columns in step
        // with each other.
        for (const core::Value& record : device.outbox().read(outbox))
            column.push_back(record[field].toText());
        return column;
    }

    services::Services services;
};

TEST_F(DeviceServicesTest, AnalyticsReportsOnlyWhileEnabled)
{
    constexpr auto TYPE = AnalyticsServiceClass::GOOGLE_ANALYTICS;
    // Without its id the service is not made at all, and the caller gets a null pointer.
    EXPECT_FALSE(AnalyticsServiceClass::CreateAnalyticsService(TYPE, {}));
    const auto analytics = AnalyticsServiceClass::CreateAnalyticsService(TYPE, core::Value::Map{{"ANALYTICS_ID", "x"}});

    analytics->TrackTimingStart("load");
    device.skip(1);
    // Starting the same name again restarts the clock: the interval below is 2000 milliseconds,
    // not 3000.
    analytics->TrackTimingStart("load");
    device.skip(2);
    analytics->TrackTimingStop("load");
    // Nothing is being timed any more, so this adds no record.
    analytics->TrackTimingStop("load");
    analytics->SetIsEnabled(false);
    analytics->TrackView("hidden");
    analytics->SetIsEnabled(true);
    analytics->TrackTransaction("t1", 0.99);

    // The view tracked while disabled is dropped, not kept for later, and one transaction writes
    // two records.
    EXPECT_THAT(Column("analytics", "type"), ElementsAre("start", "timing", "transaction", "item"));
    EXPECT_THAT(Column("analytics", "interval"), ElementsAre("", "2000", "", ""));
}

TEST_F(DeviceServicesTest, NotificationsOfOneNameAllFireUnlessCancelled)
{
    for (const unsigned egg : {1, 2, 3})
        LocalNotificationManagerClass::SetLocalNotification("EGG", "Hatching", "Vessa", 60.0 * egg, egg);
    // The notifications are due after 60, 120 and 180 seconds, so two have been shown by now and
    // the cancelling reaches only the third.
    device.skip(150);
    LocalNotificationManagerClass::CancelLocalNotification("EGG");
    device.skip(150);
    EXPECT_THAT(Column("notifications", "action"),
                ElementsAre("schedule", "schedule", "schedule", "show", "show", "cancel"));
}

TEST_F(DeviceServicesTest, ANotificationKeepsAllThatTheGameAskedFor)
{
    LocalNotificationManagerClass::SetLocalNotification("EGG", "Your egg is ready", "Vessa", 0, 2);
    const core::Value::List records = device.outbox().read("notifications");
    ASSERT_EQ(records.size(), 1u);
    const core::Value& record = records[0];
    EXPECT_EQ(record["name"].toText(), "EGG");
    EXPECT_EQ(record["title"].toText(), "Vessa");
    EXPECT_EQ(record["actionLabel"].toText(), "Vessa");
    EXPECT_EQ(record["body"].toText(), "Your egg is ready");
    // With a delay of 0 the notification is due at the very time it is recorded.
    EXPECT_EQ(record["fireTime"].toNumber(), record["time"].toNumber());
    EXPECT_EQ(record["badge"].toInt(), 2);
    EXPECT_EQ(record["smallIcon"].toText(), "info");
    EXPECT_EQ(record["largeIcon"].toText(), "message");
    // The type is checked first, so that a missing field cannot pass for a false one.
    ASSERT_TRUE(record["vibrate"].isBool());
    EXPECT_FALSE(record["vibrate"].toBool(true));
}

TEST_F(DeviceServicesTest, SharingKeepsEachPictureAndCopiesTheText)
{
    const host::Bitmap picture(2, 2, {0xE2553B});
    NativeShareClass::SimpleShare({.text = "First", .picture = picture});
    NativeShareClass::SimpleShare({.text = "My koi", .link = "https://pond.test", .picture = host::Bitmap(1, 1)});
    // The second share had a picture of its own and must not have overwritten the first one's
    // file.
    EXPECT_EQ(host::loadImage(Column("shares", "picture").at(0)), picture);
    // The clipboard holds only the latest share, its link joined on by a space.
    EXPECT_EQ(device.clipboardText(), "My koi https://pond.test");
}

} // namespace
} // namespace lib
