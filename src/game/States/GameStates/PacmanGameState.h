// Neon Maze: the arena wraps round from side to side, and its cells are ghosts that no shot can hurt until a
// hero has taken one of the two power pills that lie near the sides.
#pragma once

#include "game/GameElements/WorldSpecific/Pacman/PacmanPill.h"
#include "game/States/GameState.h"

namespace game {

class PacmanGhostEyes;

class PacmanGameState : public GameState {
 public:
  void initialize() override;
  void destroy() override;

  // Lays the pill of that side, unless play has stopped.
  virtual void createPill(bool left);
  // A hero has taken the pill of that side.
  virtual void activatePill(bool left);
  void deactivatePill();
  void startFlickingCels();

  [[nodiscard]] const PacmanGhostEyes& ghostEyes() const { return *ghostEyes1; }
  [[nodiscard]] int pillCont() const { return pillCont_; }
  // Frames since the pill of that side was taken; none while it lies there.
  [[nodiscard]] std::optional<int> pillAway(bool left) const;

  Pool<PacmanPill, PacmanGameState> pillPool{*this};

 protected:
  explicit PacmanGameState(const LevelPlan& plan);

  void updateWorld() override;
  // Every live cell of the three sizes.
  void forEachGhost(const std::function<void(Clonocelula&)>& visit) const;

  PacmanGhostEyes* ghostEyes1 = nullptr;

 private:
  void createBorders() override;
  void countPillReturn(int& cont, bool left);

  const int pillTime_;
  const int pillFlickerTime_;
  const int pillCreateTime_;
  int pillCont_ = -1;  // Frames into the running effect.
  int contToLeftPill_;
  int contToRightPill_;
};

}  // namespace game
