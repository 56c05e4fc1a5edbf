/*
 * Shows a world's picture, with a lock over it if its first level is locked. Trembling moves
 * picture and lock together through shift, and reveal ends it and brings the colours back.
 */
#include "game/States/NavigationStates/Worlds/WorldChip.h"

#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"
#include "game/States/NavigationStates/Worlds/UniverseLock.h"

namespace game {
namespace {

constexpr Vec2 LOCK_OFFSET{0, 4};
constexpr Color LOCKED_TINT = 0x222222;
constexpr double TREMBLING_GROWTH = 0.05;  // A frame.

}  // namespace

WorldChip::WorldChip(World world) : chip_(MenuKit::addImage(*this, fmt::format("chip_{}", world))) {
  // Odd worlds are mirrored, so scaleX may be -1 and its sign must be kept.
  if (numberOf(world) % 2 == 1) chip_.scaleX = -1;
  if (world == World::Electronic || GameData::getInstance().isLevelUnlocked(world, 1)) return;

  lock_ = &add<UniverseLock>(world);
  shift({});
  chip_.color = world == World::Boss ? BLACK : LOCKED_TINT;
  if (world != World::Boss) chip_.filter.saturation = -1;
}

void WorldChip::update() {
  if (!tremblingDist_) return;
  const auto eitherWay = [] { return rng().chance(0.5) ? -1.0 : 1.0; };
  // Each axis picks its own sign, so the picture jumps between four corners, at first one unit off
  // and after twenty frames two.
  shift(Vec2{eitherWay(), eitherWay()} * *tremblingDist_);
  *tremblingDist_ += TREMBLING_GROWTH;
}

void WorldChip::shift(Vec2 offset) {
  chip_.setPosition(offset);
  if (lock_) lock_->setPosition(offset + LOCK_OFFSET);
}

void WorldChip::reveal() {
  constexpr double SHRUNK = 0.85;
  stopTrembling();
  shift({});
  if (lock_) lock_->alpha = 0;
  chip_.color = WHITE;
  chip_.filter = {};

  // The targets are read before the picture is shrunk: a mirrored one goes to -0.85 and springs
  // back to -1. Shrunk first, it would stay small.
  globalJuggler().tween(chip_, 1.3s, Ease::easeOutElastic).to(chip_.scaleX, chip_.scaleX).to(chip_.scaleY, 1);
  chip_.scaleX *= SHRUNK;
  chip_.scaleY *= SHRUNK;
}

}  // namespace game
