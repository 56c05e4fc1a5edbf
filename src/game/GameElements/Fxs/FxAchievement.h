// The toast that slides in from the top when an achievement is earned. It goes on through a pause.
#pragma once

#include "game/GameElements/Fxs/Fx.h"

namespace game {

class FxAchievement final : public Fx {
 public:
  struct Params {
    std::string text;  // The title and the description, joined by an underscore.
    std::string id_ach;
  };

  explicit FxAchievement(GameState& level);

  void initialize(const Params& params);
  void animate();
  // The level is decided: the toast moves up out of the way of the result card.
  void clearTheResultCard();

 private:
  [[nodiscard]] bool resultComing() const;
  [[nodiscard]] double shownY() const;

  GameState& level_;
};

}  // namespace game
