// The local ranking of the arcade cabinet, after the initials of a run have been entered. It goes back to the
// menu by itself, or at three quick presses of the fire button.
#pragma once

#include "engine/scene/State.h"
#include "game/Prelude.h"
#include "game/States/ScreenRoles.h"

namespace game {

class HighscoreState final : public State, public RankingRole {
 public:
  static constexpr int MAX_ROWS = 20;

  void initialize() override;
  void update(Seconds timeDelta) override;

  void pressStartWithKeyboard() override;

 private:
  void leave();

  int presses_ = 0;
  int framesSincePress_ = 1 << 20;  // Long since any press.
  bool leaving_ = false;
};

}  // namespace game
