// A film: one clip of an atlas, played once, that can be paused and skipped and tells when it is over.
#pragma once

#include "engine/core/Juggler.h"
#include "engine/display/Image.h"

namespace engine {

class Video final : public Image, Animatable {
 public:
  static constexpr double FPS = 30;

  // Plays from the next step of `juggler` on. An empty clip ends in that step.
  Video(Juggler& juggler, Texture clip);

  // Once, when it has run out or been skipped.
  Signal<> onEnd;

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  void skip();

  [[nodiscard]] Seconds time() const { return time_; }
  [[nodiscard]] Seconds duration() const { return Seconds(texture.frameCount() / FPS); }
  [[nodiscard]] bool ended() const { return ended_; }

 private:
  void advanceTime(Seconds time) override;

  Seconds time_{};
  bool paused_ = false;
  bool ended_ = false;
};

}  // namespace engine
