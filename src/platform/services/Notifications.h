// Messages that the device shows later, while the game is closed.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace platform {

struct NotificationChannel {
  std::string_view id;
  std::string_view name;
};

struct Notification {
  int id = 0;
  std::chrono::seconds delay{};
  std::string_view alert;
  std::string_view title;
  std::string_view body;
};

enum class Authorisation { notDetermined, authorised, denied };

class Notifications {
 public:
  virtual ~Notifications() = default;

  [[nodiscard]] virtual Authorisation authorisation() const = 0;
  // `changed` runs between two frames, once the player has decided.
  virtual void requestAuthorisation(std::function<void()> changed) = 0;
  virtual void registerChannel(const NotificationChannel& channel) = 0;

  virtual void schedule(const NotificationChannel& channel, const Notification& notification) = 0;
  virtual void cancel(int id) = 0;
};

}  // namespace platform
