// What a cell's rank gives it, drawn over its body: a shell that closes after each bounce, a pot that throws
// traps, or helmets. A basic cell and the special kinds have none.
#pragma once

#include <optional>

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/PlayWords.h"

namespace game {

class Clonocelula;
class GameState;

// The lives that helmets add. A cell's score is multiplied by one more than this.
constexpr int helmetsOf(Rank rank) {
  if (rank == Rank::captain) return 2;
  return rank == Rank::soldier ? 1 : 0;
}

class RankGear {
 public:
  RankGear(Clonocelula& cell, GameState& level);

  // Puts on the gear of the cell's present rank.
  void reset();
  // Counts a frame towards the next closing or throw.
  void countFrame();

  void land();
  void takeOff();
  void openArmor();
  // Shows the helmets of a cell with `lives` left.
  void showHelmets(int lives);
  void showDead();

  [[nodiscard]] bool armorOn() const { return armorOn_; }

  ActorAnimation distinctive;

 private:
  void distinctiveOver(std::string_view clip);
  void showAtRest();
  void resetTimeToAbility();
  [[nodiscard]] bool wears(Rank rank) const;

  Clonocelula& cell_;
  GameState& gameState_;
  int flightY_ = 0;
  int bounceY_ = 0;
  int timeToAbility_ = 0;           // Frames from the end of a bounce to the closing of the shell.
  std::optional<int> contToArmor_;  // Nothing until the next bounce.
  bool armorOn_ = false;
  int contToTrap_ = 0;
};

}  // namespace game
