/*
 * Creates the local backends of the game services, the videos and the notifications, then moves
 * the overlay and the pending answers on with each update. On a device without services the three
 * pointers stay null, while the settings and the overlay still exist.
 */
#include "game/General/Services/Services.h"

#include "game/General/EmbeddedFiles.h"
#include "game/Main.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/LocalRewardedVideos.h"

namespace game {

Services::Services() : settings(ServiceSettings::parse(embeddedText("services.json"))) {
  platform::Platform& machine = Main::getInstance().machine;
  if (!machine.device().hasServices) return;
  games = std::make_unique<platform::LocalGameServices>(machine, answers_, overlay, settings.localPlayer);
  videos = std::make_unique<platform::LocalRewardedVideos>(answers_, overlay, settings.rewardedVideo);
  notifications = std::make_unique<platform::LocalNotifications>(machine, answers_);
}

void Services::update() {
  overlay.update();
  answers_.deliver();
}

}  // namespace game
