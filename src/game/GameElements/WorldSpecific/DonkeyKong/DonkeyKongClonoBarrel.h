// One of the two barrels of cells beside the gorilla. It shows how many are left, and where they are born.
#pragma once

#include "engine/display/AnimationSequence.h"
#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

namespace game {

class GameState;

class DonkeyKongClonoBarrel final : public GameObject {
 public:
  enum class Phase { lleno, medio, vacio };

  // It waits above the screen. Barrel number 1 has its lid leaning on it.
  DonkeyKongClonoBarrel(GameState& level, Vec2 rest, int num);

  void fall(Seconds delay);
  void advancePhase();
  [[nodiscard]] Phase phase() const { return phase_; }

  const Vec2 birthPos;

 private:
  AnimationSequence& addLayer(std::string_view clip, Vec2 at);

  GameState& gameState_;
  const int num_;
  const double normalY_;
  Phase phase_ = Phase::lleno;
  AnimationSequence& cells_;
};

}  // namespace game
