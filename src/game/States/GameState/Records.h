// The parameter records of the running level's operations.
#pragma once

#include <optional>

#include "engine/core/Tween.h"
#include "game/GameElements/PlayWords.h"
#include "game/Prelude.h"

namespace game {

// What a level script says of itself.
struct LevelPlan {
  int levelNum = 0;
  int cantCels = 0;     // The quota of the first wave.
  int cantCamadas = 0;  // The number of waves after the first.
  int tobrinoStartingX = 240;
  int extraCels = 0;  // Added to the two counts above on normal and hardcore.
  int extraCamadas = 0;
};

// What a world state says of its arena.
struct Arena {
  int platformWidth = 40;
  int platformHeight = 10;
  bool toroidealX = false;  // What leaves by one side comes back by the other.
  bool toroidealY = false;  // What falls through the floor comes back from the top.
  int playableWidth = 480;
  bool showData = true;  // The HUD names the level rather than the tutorial.
};

// A request to one of the cell creators.
struct CellRequest {
  Direction startingDirection = Direction::random;
  std::optional<double> x;  // From the left edge of the playable area; without it, anywhere.
  std::optional<double> y;  // Without it, just above the screen.
  Rank rank = Rank::basic;  // The special kinds ignore it.
  Drop powerUpToCreate = Drop::random;
  bool nevada = false;
  bool invulnerabilidadPostNieve = false;  // Out of a broken snowball: briefly immune, and not counted.
  std::optional<Impulse> impulsoInicial;   // Without it, the creator's own: `cria` for a baby, else `normal`.
};

// A shot as the hero asks for it.
struct ShotRequest {
  Vec2 from;
  Weapon weapon = Weapon::normal;
  bool facingLeft = false;
  int playerN = 0;
  int chargeLevel = 0;
};

// The cell that a seeking shot should turn to.
struct CellTarget {
  double direction;  // Radians.
  int actualCell;    // The cell's `cellN`.
};

// Which clock carries an effect: the play clock stands still in a pause and an intro, the global one never.
enum class OnClock { play, global };

struct ShakeOptions {
  bool changingBg = false;  // The background flickers, and ends on its next picture.
  bool showErrors = true;   // The error glitches show meanwhile.
  OnClock clock = OnClock::play;
  Callback onComplete;
};

}  // namespace game
