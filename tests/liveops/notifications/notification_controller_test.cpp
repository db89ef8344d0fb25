/*
 * Drives the controller against the test device and reads back what reached its notification
 * service: the channel registered and the one reminder left pending. Fire times are worked out
 * from the simulated clock, so that is set before anything is scheduled.
 */
#include "liveops/notifications/notification_controller.h"

#include "support/engine_test.h"

namespace dorvent::liveops {
namespace {

class NotificationControllerTest : public test::EngineTest {
 protected:
  NotificationController& controller = NewObject("Reminders").Add<NotificationController>();
  platform::Notifications& notifications = device->notifications();
};

TEST_F(NotificationControllerTest, HoursInTheLogRoundHalvesToEven) {
  // 5400 seconds are 1.5 hours and 9000 are 2.5, and both give 2; 12600 are 3.5 and give 4.
  const struct {
    int seconds;
    int hours;
  } cases[] = {{5400, 2}, {9000, 2}, {12600, 4}, {1800, 0}, {86400, 24}, {3599, 1}};
  for (const auto& [seconds, hours] : cases) {
    EXPECT_EQ(NotificationController::ToLoggedHours(seconds), hours) << seconds;
  }
}

TEST_F(NotificationControllerTest, AccessIsGrantedAtOnceWithoutADialog) {
  const Promise granted = controller.RequestNotificationAuthorization();
  // No frame has run since the request, so the promise must already be resolved when it is
  // returned.
  EXPECT_TRUE(granted.resolved());
  ASSERT_EQ(notifications.channels().size(), 1u);
  EXPECT_EQ(notifications.channels()[0].id, "channel_id");
  EXPECT_EQ(notifications.channels()[0].name, "Default Channel");
  EXPECT_EQ(notifications.channels()[0].importance, 3);
}

TEST_F(NotificationControllerTest, EachScheduleReplacesWhateverWasPending) {
  device->simulatedClock().Set(*DateTime::FromCalendar(2026, 12, 31, 22, 0, 0));
  controller.CancelAndScheduleRepeating(3600, 7200, "Event", "The event ends soon");
  controller.CancelAndScheduleRepeating(5400, 86400, "Daily", "Your cards wait");

  ASSERT_EQ(notifications.scheduled().size(), 1u);
  const platform::Notification& pending = notifications.scheduled()[0];
  EXPECT_EQ(pending.title, "Daily");
  EXPECT_EQ(pending.body, "Your cards wait");
  EXPECT_EQ(pending.channel, "channel_id");
  // 22:00 plus 5400 seconds; the delay counts from the clock, not from the earlier reminder.
  EXPECT_EQ(pending.fireTime, *DateTime::FromCalendar(2026, 12, 31, 23, 30, 0));
  EXPECT_EQ(pending.repeatInterval, std::chrono::hours(24));

  // A first delay longer than the period stands as it is given.
  controller.CancelAndScheduleRepeating(90000, 3600, "Event", "The next event starts");
  ASSERT_EQ(notifications.scheduled().size(), 1u);
  // 90000 seconds are 25 hours, which carries the time past midnight into the new year.
  EXPECT_EQ(notifications.scheduled()[0].fireTime, *DateTime::FromCalendar(2027, 1, 1, 23, 0, 0));
  EXPECT_EQ(notifications.scheduled()[0].repeatInterval, std::chrono::hours(1));
}

}  // namespace
}  // namespace dorvent::liveops
