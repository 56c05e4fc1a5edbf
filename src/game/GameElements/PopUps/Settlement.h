// What the end of a level is worth: stars, unlocks, achievements and records. It is all settled and saved at
// once, before anything is shown, so that leaving during the celebration loses nothing.
#pragma once

#include <optional>
#include <string>

#include "game/Words.h"

namespace game {

class CurrentLevelData;
class GameState;

struct Settlement {
  bool won = false;
  int cantStars = 0;
  std::string titleKey;
  std::optional<PowerUpId> newPowerUp;
  bool hardcoreUnlocked = false;
  bool nextWorldReached = false;  // The way on leads to the carousel, which slides to it.
};

// What winning level `level` of `world` newly unlocks, as the saved data stand before it: the power-up of the
// world that follows, which the tutorial and each world's last level give while it is locked, or the hardcore
// mode, which winning the game gives once. settle() unlocks the same.
struct Winnings {
  std::optional<PowerUpId> powerUp;
  bool hardcore = false;
};
[[nodiscard]] Winnings winningsOf(World world, int level);

// 1 to 3, by the hearts left and by the score against the cells that the level made.
int starsEarned(const CurrentLevelData& run);

Settlement settle(const GameState& level, bool won);

}  // namespace game
