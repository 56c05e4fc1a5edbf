// The records that describe a kind of cell, one creation of a cell, and one hit on it.
#pragma once

#include <string_view>

#include "game/Constants.h"
#include "game/GameElements/PlayWords.h"
#include "game/Prelude.h"

namespace game {

class Projectile;

// What never changes about a kind. Speeds are in units a second of the physics space.
struct CellTraits {
  // How high and how fast it hops.
  struct Hop {
    double speedFactor;  // Stretches each arc in time and leaves its height.
    int bounceSpeed;
  };

  CellKind kind;
  std::string_view name;
  int layer;
  Vec2 size;
  int score = 240;  // These four are what most special kinds have: a slow, high hop.
  int maxVelocityY = 232;
  Hop hop{1.1, 324};
  Hop arkanoidHop{1.6, 278};
  int easyLives = 0;  // Beyond the last one, and beyond those of its rank.
  int hardLives = 0;
  bool knockedUpByHits = true;

  std::string_view clips;  // What the names of its own clips start with.
  double artScale = 1;
  double fireScale = 1;
  double scaleDistinctive = 1;
  Color deathTint = Constants::CLONOCELL_GREEN_COLOR;
  std::string_view deadSound = "cel_mayor_divide";
};

// The world, the arena and the freeze are not here: a cell takes them from its level.
struct CellParams {
  Vec2 at;  // In the arena. It is clamped to the playable area.
  Direction startingDirection = Direction::random;
  Rank rank = Rank::none;
  Drop powerUpToCreate = Drop::random;
  Impulse impulsoInicial = Impulse::normal;
  bool nevada = false;    // It starts as a snowball.
  bool inmunity = false;  // It has just left one, and can be neither hurt nor snowed for a moment.
};

struct CellHit {
  bool addScore = false;
  bool addCombo = false;
  bool fire = false;             // A cell that it kills burns, and leaves no children and no ordinary drop.
  bool bomb = false;             // By the bomb power-up.
  bool invulnerability = false;  // By the touch of an invulnerable hero.
  Projectile* shot = nullptr;
  bool byWorldEnemy = false;  // Counts for no kill counter.
  int damage = 0;             // The lives that it takes beyond the one that every hit does.
};

}  // namespace game
