// The cells of the Pacman world, and what the power pill does to them.
#include <utility>

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr Color RED = 0xE70F10;
constexpr Color ORANGE = 0xFFA60B;
constexpr Color CYAN = 0x06E8E7;
constexpr Color PINK = 0xFF6DBB;
constexpr double FLICKER_PERIOD = 5;

// Each is about as likely as the others.
Color drawGhostColor() {
  if (rng().chance(0.25)) return RED;
  // This takes 0.33 of the 0.75 that red leaves, about 0.25, and cyan and pink halve the remaining
  // 0.5.
  if (rng().chance(0.33)) return ORANGE;
  return rng().chance(0.5) ? CYAN : PINK;
}

}  // namespace

bool Clonocelula::isGhost() const { return gameState.ghostCells && rank_ != Rank::none; }

void Clonocelula::dressAsGhost(int variant) {
  ghostColor_ = drawGhostColor();
  look.reset(CellLook::Skin::ghost, variant, ghostColor_);
  // The pill has to come before the flicker, because startFlickering() does nothing on a cell
  // without one.
  if (gameState.cellsPilled) activatePill();
  if (gameState.cellsFlickering) startFlickering();
}

void Clonocelula::activatePill() {
  if (isDead() || !isGhost()) return;
  // A second pill during the first must not slow the cell again, since deactivatePill() divides by
  // the factor once.
  if (!std::exchange(pillOn_, true)) velocity.y *= Constants::VEL_SLOW_FACTOR;
  // A new pill also cancels the warning that the last one was running out.
  flicker_.reset();
  look.wear(CellLook::Skin::blue, WHITE);
}

void Clonocelula::startFlickering() {
  if (!isDead() && pillOn_) flicker_.emplace(FLICKER_PERIOD);
}

void Clonocelula::deactivatePill() {
  // The exchange makes a repeated call harmless to the speed: without a pill on, nothing is
  // divided.
  if (isDead() || !std::exchange(pillOn_, false)) return;
  velocity.y /= Constants::VEL_SLOW_FACTOR;
  flicker_.reset();
  look.wear(CellLook::Skin::ghost, ghostColor_);
}

void Clonocelula::flicker() {
  if (!flicker_ || isDead()) return;
  const Flicker::Beat beat = flicker_->update();
  // The flash is the ghost skin in plain white; ghostColor_ returns only with deactivatePill().
  if (beat == Flicker::Beat::flash) look.wear(CellLook::Skin::ghost, WHITE);
  if (beat == Flicker::Beat::rest) look.wear(CellLook::Skin::blue, WHITE);
}

}  // namespace game
