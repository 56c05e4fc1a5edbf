/*
 * Records the player's consent, the channels and the pending notifications in a key-value store,
 * and flushes it after each change. Only the answer to a request for consent goes through Answers;
 * the other calls take effect before they return.
 */
#include "platform/services/LocalNotifications.h"

#include <fmt/format.h>

#include "platform/Platform.h"
#include "platform/services/Answers.h"

namespace platform {
namespace {

std::string pendingKey(int id) { return fmt::format("pending/{}", id); }

}  // namespace

LocalNotifications::LocalNotifications(Platform& machine, Answers& answers)
    : machine_(machine), answers_(answers), store_(machine.saveFolder(), "notifications") {}

Authorisation LocalNotifications::authorisation() const {
  // No entry means that the player was never asked, which is kept apart from a stored false.
  const std::optional<bool> authorised = store_.get("authorised").asBool();
  if (!authorised) return Authorisation::notDetermined;
  return *authorised ? Authorisation::authorised : Authorisation::denied;
}

void LocalNotifications::requestAuthorisation(std::function<void()> changed) {
  answers_.post([this, changed = std::move(changed)] {
    // Saved before `changed` runs, so that authorisation() already gives the new state there.
    save("authorised", true);
    changed();
  });
}

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
  save(fmt::format("channel/{}", channel.id), channel.name);
}

void LocalNotifications::schedule(const NotificationChannel& channel, const Notification& notification) {
  // The id alone makes the key, so scheduling an id again replaces its earlier notification,
  // whatever the channel. The delay is stored as a moment, which stays right across restarts.
  save(pendingKey(notification.id), Value::Record{{"due", machine_.now() + notification.delay},
                                                  {"channel", channel.id},
                                                  {"alert", notification.alert},
                                                  {"title", notification.title},
                                                  {"body", notification.body}});
}

void LocalNotifications::cancel(int id) {
  store_.remove(pendingKey(id));
  store_.flush();
}

void LocalNotifications::save(const std::string& key, Value value) {
  store_.set(key, std::move(value));
  store_.flush();
}

}  // namespace platform
