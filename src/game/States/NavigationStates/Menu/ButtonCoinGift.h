// The daily gift on the main menu: an invitation to claim it, or the time until the next one.
#pragma once

#include <chrono>

#include "engine/display/Button.h"
#include "game/Prelude.h"

namespace game {

// It takes touches only while the gift is ready.
class ButtonCoinGift final : public Button {
 public:
  static constexpr std::chrono::hours TIME_DELAY{22};

  ButtonCoinGift();

  // Grants the coins and says how many. A claim restarts the wait; its repeat does not.
  int obtainGift(bool restTimer);

  // Once a frame.
  void update();
  void updateLang();
  // Starts to float from where it stands.
  void goDown();

 private:
  void calculateEnabled();

  Image& gift_;
  TextField& txt_;
  TextField& txtTime_;
};

}  // namespace game
