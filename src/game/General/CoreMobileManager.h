// Local notifications: the daily gift, and reminders after a long absence.
#pragma once

#include "game/General/Singleton.h"

namespace platform {
class Notifications;
}

namespace game {

// On a device without the service, every operation does nothing.
class CoreMobileManager : public Singleton<CoreMobileManager> {
 public:
  static constexpr int ID_DAILY_GIFT = 1000;
  static constexpr int ID_3_DAYS = 2000;
  static constexpr int ID_1_WEEK = 3000;
  static constexpr int ID_2_WEEKS = 4000;
  static constexpr int ID_1_MONTH = 5000;
  static constexpr int ID_2_MONTHS = 6000;

  [[nodiscard]] bool isSupported() const { return service_ != nullptr; }

  // Asks for the right to notify, or makes use of it.
  void activateNotifications();
  void scheduleNotification(int id);
  // Counts the five reminders afresh from now, once in a run.
  void scheduleAllNotifications();
  void cancelLocalNotification(int id);

 private:
  friend Singleton;
  CoreMobileManager();

  platform::Notifications* service_;
  bool notificationsScheduled_ = false;
};

}  // namespace game
