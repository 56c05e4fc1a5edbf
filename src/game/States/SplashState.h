// The presentation picture, between the disclaimer and the main menu; or, in its film variant, the splash
// film, which a press skips.
#pragma once

#include "game/States/ScreenRoles.h"
#include "game/States/TitleCardState.h"

namespace engine {
class Video;
}

namespace game {

class SplashState final : public TitleCardState, public CutsceneRole {
 public:
  static constexpr auto FILM = "splash_film";

  explicit SplashState(bool video = false) : video_(video) {}

  void initialize() override;
  void update(Seconds timeDelta) override;

  // Each acts only on a playing film.
  void jumpVideo() override;
  void pauseVideo() override;
  void resumeVideo() override;

 private:
  void playFilm();

  bool video_;
  engine::Video* film_ = nullptr;
};

}  // namespace game
