// Where the decorations of a seasonal pyjama go.
#include "game/GameElements/Skins/Halloween.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

// Anywhere across the arena but its margins, facing either way.
template <class Decoration>
void scatter(State& level, double y, double margin = 30) {
  // With the default margin of 30, x falls between 30 and 30 short of the stage's width; y is used
  // as given.
  const Vec2 at{rng().between(margin, Constants::STAGE_WIDTH - margin), y};
  level.add<Decoration>(at, rng().chance(0.5));
}

}  // namespace

bool GameState::drawAnimated() const {
  return GameData::getInstance().currentPyjama == Constants::PYJAMA_HALLOWEEN;
}

void GameState::createSkinStuff() {
  Random& random = rng();

  if (drawAnimated() && random.chance(0.8)) add<HalloweenBat>(random.chance(0.5));
  // Two separate tries at 0.8 each: both webs appear in 64 levels of 100, none in 4.
  for (int web = 0; web < 2; ++web) {
    if (drawSpiderwebs() && random.chance(0.8)) scatter<HalloweenSpiderweb>(*this, random.between(30, 209));
  }
  if (drawAnimated() && random.chance(0.2)) scatter<HalloweenSpider>(*this, 0, 70);
  // Worlds without a floor leave here, so anything that stands on the ground has to come below
  // this line.
  if (!drawFloorThings()) return;
  if (random.chance(0.5)) add<HalloweenTomb>(Vec2{random.between(30, 450), 272});
  if (random.chance(0.5)) {
    // The hat is tried only when the pumpkin fails, so it comes in 0.5 * 0.4 = 0.2 of levels, and
    // never beside one.
    scatter<HalloweenPumpkin>(*this, 277);
  } else if (random.chance(0.4)) {
    scatter<HalloweenWitchHat>(*this, 276);
  }
}

}  // namespace game
