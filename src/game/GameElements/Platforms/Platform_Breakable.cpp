/*
 * Turns contacts into damage. Shots count when they arrive and cells when they leave, and both end
 * in takeHit, which cracks or breaks the platform. Nothing counts until pop has finished and set
 * popped.
 */
#include "game/GameElements/Platforms/Platform_Breakable.h"

#include "engine/audio/SoundManager.h"
#include "game/GameElements/Categories.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double CAPSULE_CHANCE = 0.08;

}  // namespace

Platform_Breakable::Platform_Breakable(GameState& level, const PlatformParams& params)
    : Platform_Normal(level, params, true) {
  // The collision part of the filter stays as the base set it, so cells still land here, while
  // shots are merely sensed.
  Filter filter = body.filter();
  filter.sensorGroup = Category::LevelCels;
  filter.sensorMask = Category::Projectile;
  body.setFilter(filter);
  body.sensor = true;
}

bool Platform_Breakable::isBrick() const { return gameState.world == World::Arkanoid; }

void Platform_Breakable::handleBeginContact(const Contact& contact) {
  auto* shot = contact.otherAs<Projectile>();
  if (!popped || !shot || shot->hasCollided) return;
  if (!shot->passesThrough()) shot->consume();
  if (shot->id != Weapon::fire) gameState.createFxImpact({shot->x, y});
  takeHit(true);
}

void Platform_Breakable::handleEndContact(const Contact& contact) {
  const auto* cell = contact.otherAs<Clonocelula>();
  // Counted as the cell leaves, so one landing costs one hit however long the contact lasts.
  if (popped && isBrick() && cell && !cell->isDead()) takeHit(false);
}

void Platform_Breakable::takeHit(bool byShot) {
  if (kill) return;  // Two shots of one step break it once.
  // A brick first changes from, say, platform_b_03_0 to platform_b_03_1 or _2, and breaks at the
  // second hit. A plank skips this and breaks at the first.
  if (++brokenState_ == 1 && isBrick()) {
    image.texture = texture(fmt::format("{}_{}", imgName, rng().below(2) + 1));
    return;
  }

  playBreakSound();
  GameData& data = GameData::getInstance();
  if (byShot && isBrick()) data.increaseArkanoidBlocksDestroyed();
  if (byShot && gameState.world == World::DonkeyKong) data.increaseDonkeyKongPlatformsDestroyed();
  // Bricks worn out by cells can release a capsule too; only the counters above ask for a shot.
  if (isBrick() && rng().chance(CAPSULE_CHANCE)) onCapsule.dispatch(position());
  kill = true;
}

// One of three, and never one that is still sounding.
void Platform_Breakable::playBreakSound() const {
  // The chances even out at about a third each: 0.33, then 0.67 * 0.5, then the rest. If the third
  // is reached while still sounding, the break is silent.
  for (int number = 1; const double chance : {0.33, 0.5, 1.0}) {
    const std::string sound = fmt::format("platform_{}_hit{}", gameState.world, number++);
    if (rng().chance(chance) && !sounds().soundIsPlaying(sound)) return playSound(sound);
  }
}

}  // namespace game
