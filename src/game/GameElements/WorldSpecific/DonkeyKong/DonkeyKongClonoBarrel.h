// One of the two barrels of cells beside the gorilla. It shows how many are left, and where they are born.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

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
  void update(Seconds timeDelta) override;

  const Vec2 birthPos;

 private:
  ActorAnimation& addLayer(std::string_view clip, Vec2 at);

  GameState& gameState_;
  const int num_;
  const double normalY_;
  Phase phase_ = Phase::lleno;
  std::vector<ActorAnimation*> layers_;  // In `view`; they move only while play runs.
  ActorAnimation& cells_;
};

}  // namespace game
