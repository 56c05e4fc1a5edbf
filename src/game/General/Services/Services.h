// The backends of the outside services on this device. Screens use them through the four managers.
#pragma once

#include <memory>

#include "game/General/Services/ServiceOverlay.h"
#include "game/General/Services/ServiceSettings.h"
#include "game/General/Singleton.h"
#include "platform/services/Answers.h"
#include "platform/services/GameServices.h"
#include "platform/services/Notifications.h"
#include "platform/services/RewardedVideos.h"

namespace game {

class Services : public Singleton<Services> {
 public:
  const ServiceSettings settings;
  ServiceOverlay overlay{settings};

  // Null on a device without the service.
  std::unique_ptr<platform::GameServices> games;
  std::unique_ptr<platform::RewardedVideos> videos;
  std::unique_ptr<platform::Notifications> notifications;

  // Once a frame, before the screen: runs the overlay and delivers the answers that are due.
  void update();

 private:
  friend Singleton;
  Services();

  platform::Answers answers_;
};

}  // namespace game
