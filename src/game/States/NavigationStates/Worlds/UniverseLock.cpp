/*
 * Draws the lock of a world and decides whether the player has earned it. The Boss world goes by
 * its X levels, and the others by the total of stars.
 */
#include "game/States/NavigationStates/Worlds/UniverseLock.h"

#include "engine/display/AnimationSequence.h"
#include "game/Constants.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

// A world whose number is outside the table makes at() throw.
int starsToOpen(World world) { return Constants::ARRAY_STARS.at(numberOf(world)); }

}  // namespace

using namespace MenuKit;

UniverseLock::UniverseLock(World world) {
  world == World::Boss ? addBossLock(GameData::getInstance().levelsXUnlocked()) : addStarLock(world);
}

bool UniverseLock::gives(World world) {
  const GameData& data = GameData::getInstance();
  // Exactly the number of stars asked for is enough.
  return world == World::Boss ? data.areAllLevelsXUnlocked() : data.totalStars() >= starsToOpen(world);
}

void UniverseLock::addStarLock(World world) {
  // An earned world that is still locked glitters. The sparkle is added first, so it lies behind
  // the lock.
  if (gives(world))
    center(add<AnimationSequence>(globalJuggler(), atlas("powerups"), "little_stars", true), {}, 2);
  addImage(*this, "world_lock", {}, 0.9);
  addText(*this, {100, 50}, {1, -2}, {.font = Constants::FONT_LOCK, .size = 35},
          std::to_string(starsToOpen(world)));
}

void UniverseLock::addBossLock(int beaten) {
  constexpr double SCALE = 0.666;
  addImage(*this, "lock_boss_base", {}, SCALE);
  // With none beaten, the bare base is shown.
  if (beaten > 0) addImage(*this, fmt::format("lock_boss_n_{}", beaten), {}, SCALE);
}

}  // namespace game
