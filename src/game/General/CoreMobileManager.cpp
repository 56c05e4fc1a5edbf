/*
 * Schedules local notifications from one fixed table, once the player has allowed them.
 * activateNotifications settles the permission and registers the channel that every scheduled
 * notification names. The daily gift is scheduled by its id, while the other entries go together,
 * at most once in a run.
 */
#include "game/General/CoreMobileManager.h"

#include <algorithm>
#include <span>

#include "game/General/Services/Services.h"
#include "platform/Log.h"

namespace game {
namespace {

using platform::Authorisation;
using platform::Notification;
using std::chrono::weeks;
using Ids = CoreMobileManager;

constexpr platform::NotificationChannel CHANNEL{.id = "general_channel", .name = "General Notifications"};

constexpr std::array<Notification, 6> NOTIFICATIONS{{
    {Ids::ID_DAILY_GIFT, 23h, "Daily Gift!", "Daily Gift Available!", "Claim your Daily Gift!"},
    {Ids::ID_3_DAYS, 72h, "Daily Gift!", "A gift is waiting for you!", "Claim your Daily Gift!"},
    {Ids::ID_1_WEEK, weeks(1), "Daily Gift!", "A Gift is ready!", "Tobrino has a gift for you!"},
    {Ids::ID_2_WEEKS, weeks(2), "Action!", "Save the video games!", "Tobrino is ready for actions!"},
    {Ids::ID_1_MONTH, weeks(4), "Play!", "Tobrino misses you!", "We have a gift for you!"},
    {Ids::ID_2_MONTHS, weeks(8), "Play!", "Tobrino misses you!", "We have a gift for you!"},
}};
// Skips the first entry by its place, so the daily gift must stay at the head of the table.
constexpr auto REMINDERS = std::span(NOTIFICATIONS).subspan<1>();

}  // namespace

CoreMobileManager::CoreMobileManager() : service_(Services::getInstance().notifications.get()) {
  if (!service_) platform::log("CoreMobile is not supported");
}

void CoreMobileManager::activateNotifications() {
  if (!service_) return;
  switch (service_->authorisation()) {
    case Authorisation::authorised: return service_->registerChannel(CHANNEL);
    case Authorisation::notDetermined:
      // The answer brings control back here, where the new state either registers the channel or
      // ends the matter.
      return service_->requestAuthorisation([this] { activateNotifications(); });
    case Authorisation::denied: return;
  }
}

void CoreMobileManager::scheduleNotification(int id) {
  const auto* notification = std::find_if(NOTIFICATIONS.begin(), NOTIFICATIONS.end(),
                                          [id](const Notification& known) { return known.id == id; });
  if (!service_ || notification == NOTIFICATIONS.end()) return;
  // Replaces a gift notice that is still waiting. The reminders are not cancelled here, since
  // scheduleAllNotifications does that itself.
  if (id == ID_DAILY_GIFT) cancelLocalNotification(id);
  service_->schedule(CHANNEL, *notification);
}

void CoreMobileManager::scheduleAllNotifications() {
  // Sets the flag and reads its old value in one step, so a second call in the same run leaves the
  // waiting reminders alone.
  if (std::exchange(notificationsScheduled_, true)) return;
  for (const Notification& reminder : REMINDERS) cancelLocalNotification(reminder.id);
  for (const Notification& reminder : REMINDERS) scheduleNotification(reminder.id);
}

void CoreMobileManager::cancelLocalNotification(int id) {
  if (service_) service_->cancel(id);
}

}  // namespace game
