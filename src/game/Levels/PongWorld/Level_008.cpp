#include "game/Levels/PongWorld/Level_008.h"

#include <algorithm>

#include "game/GameElements/Tobrino.h"
#include "game/Shortcuts.h"

namespace game::Levels::PongWorld {
namespace {

constexpr double FRUIT_CHANCE = 0.15;
constexpr double HELP_CHANCE = 0.05;
constexpr int LOW_HEALTH = 3;

}  // namespace

template <class Test>
bool Level_008::anyHeroLacks(Test has) const {
  return !std::all_of(tobrinos.begin(), tobrinos.end(), std::mem_fn(has));
}

// A fruit now and then, and help for whoever needs it; the first of these that comes up decides.
void Level_008::createPowerUp(Vec2 at, Drop id) {
  const bool wounded = std::any_of(tobrinos.begin(), tobrinos.end(), [this](const Tobrino* hero) {
    return currentLevelData.getHealth(hero->tobrinoN) <= LOW_HEALTH;
  });
  if (rng().chance(FRUIT_CHANCE)) {
    id = Drop::none;
  } else if (wounded && rng().chance(HELP_CHANCE)) {
    id = Drop::energy;
  } else if (anyHeroLacks(&Tobrino::shieldOn) && rng().chance(HELP_CHANCE)) {
    id = Drop::shield;
  } else if (anyHeroLacks(&Tobrino::invulnerabilityOn) && rng().chance(HELP_CHANCE)) {
    id = Drop::invulnerability;
  }
  PongGameState::createPowerUp(at, id);
}

}  // namespace game::Levels::PongWorld
