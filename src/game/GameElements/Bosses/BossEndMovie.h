// The ending as a subtitled film over the whole screen. The phone build shows the closing picture instead.
#pragma once

#include "engine/assets/Texture.h"
#include "engine/core/Juggler.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace engine {
class TextField;
class Video;
}  // namespace engine

namespace game {

class BossEndMovie final : public Sprite, Animatable {
 public:
  // Its origin is the screen's top left corner. Without a film it ends in the next step.
  explicit BossEndMovie(const Texture& film);

  void pauseVideo();
  void resumeVideo();

  const bool added;  // There is a film on the screen.
  Signal<> onEnded;

 private:
  void advanceTime(Seconds time) override;

  Video* video_;
  TextField* subtitle_;
};

}  // namespace game
