// The two patches of broken picture that cross the arena: every so often, and all through a violent shake.
#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class ErrorGlitch;

class ErrorGlitches : public Sprite {
 public:
  ErrorGlitches(double arenaWidth, double arenaHeight);

  // The glitches show from `force` until `release`, whatever the timer says.
  void force();
  void release() { forcedErrorsCont_ = RELEASED; }
  [[nodiscard]] bool forced() const { return forceErrors_; }

  // One of these runs in each frame of play.
  void suppress();
  void updateForced();

  void updateTimer(bool shaking);

  Signal<> onGlitch;  // The timer has run out.

 private:
  static constexpr int RELEASED = -1;
  // In frames at 30 a second.
  static constexpr int TIME_TO_ERROR_BASE = 360;
  static constexpr int TIME_TO_ERROR_VARIANCE = 120;
  static constexpr int ERROR_DURATION = 6;

  void start();
  void advance(int count);
  void stop();

  std::array<ErrorGlitch*, 2> glitches_{};
  int contToError_ = 0;
  int timeToError_ = TIME_TO_ERROR_BASE;
  bool forceErrors_ = false;
  int forcedErrorsCont_ = RELEASED;
};

}  // namespace game
