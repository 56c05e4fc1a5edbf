// The pending notifications by id, in a file. Nothing on this machine delivers them.
#pragma once

#include "platform/services/Notifications.h"
#include "platform/storage/KeyValueStore.h"

namespace platform {

class Answers;
class Platform;

// The right to notify is granted as soon as it is asked for.
class LocalNotifications final : public Notifications {
 public:
  LocalNotifications(Platform& machine, Answers& answers);

  [[nodiscard]] Authorisation authorisation() const override;
  void requestAuthorisation(std::function<void()> changed) override;
  void registerChannel(const NotificationChannel& channel) override;
  void schedule(const NotificationChannel& channel, const Notification& notification) override;
  void cancel(int id) override;

 private:
  void save(const std::string& key, Value value);

  Platform& machine_;
  Answers& answers_;
  KeyValueStore store_;
};

}  // namespace platform
