/*
 * Runs the cycle of the two power pills and passes its effect on to the cells. Each side has a
 * count that climbs while its pill is away and is -1 while the pill lies there; pillCont_ does the
 * same for the effect itself. activatePill() starts that side's count and the effect, and
 * updateWorld() advances them until the cells flicker, the effect ends and the pill returns.
 */
#include "game/States/GameStates/PacmanGameState.h"

#include "engine/audio/SoundManager.h"
#include "game/GameElements/Clonocells/ClonocelulaMayor.h"
#include "game/GameElements/Clonocells/ClonocelulaMedia.h"
#include "game/GameElements/Clonocells/ClonocelulaMenor.h"
#include "game/GameElements/WorldSpecific/Pacman/PacmanDecor.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using Constants::GHOST_EYES_Y;

constexpr int PILL_TIME = frames(240);
constexpr int PILL_WARNING = frames(60);  // The last part of the effect, in which the cells flicker.
constexpr Vec2 EYES_AT{195, GHOST_EYES_Y};
constexpr double BG_TOP = 16;

}  // namespace

// Both return counts start full, so the pills are laid at the first update in which play is on,
// without a wait. They copy pillCreateTime_, which must stay declared before them in the class.
PacmanGameState::PacmanGameState(const LevelPlan& plan)
    : GameState(World::Pacman, Main::cantPlayers, plan, {.toroidealX = true}),
      pillTime_(PILL_TIME),
      pillFlickerTime_(PILL_TIME - PILL_WARNING),
      pillCreateTime_(2 * PILL_TIME),
      contToLeftPill_(pillCreateTime_),
      contToRightPill_(pillCreateTime_) {}

void PacmanGameState::initialize() {
  GameState::initialize();
  ghostEyes1 = &add<PacmanGhostEyes>(EYES_AT);
  const double bottom = BG_TOP + bg->height();
  add<PacmanGlow>(Vec2{0, bottom}, true);
  add<PacmanGlow>(Vec2{Constants::STAGE_WIDTH, bottom}, false);
  cellsPilled = false;
  cellsFlickering = false;
  pillPool.reserve(2);
}

void PacmanGameState::destroy() {
  // The pointer is null until initialize() has run.
  if (ghostEyes1) ghostEyes1->kill = true;
  GameState::destroy();
}

// There are no side walls, since the arena wraps round in x and a wall would block the crossing.
void PacmanGameState::createBorders() {
  createFloors();
  createRoof();
}

void PacmanGameState::updateWorld() {
  // A pause or a running intro freezes the effect and both returns alike.
  if (gamePaused || counter >= 0) return;
  if (pillCont_ >= 0) {
    ++pillCont_;
    // The test is for equality, so the flicker starts once for each effect, when three quarters of
    // it have passed (180 of 240).
    if (pillCont_ == pillFlickerTime_) startFlickingCels();
    if (pillCont_ > pillTime_) {
      pillCont_ = -1;
      deactivatePill();
    }
  }
  countPillReturn(contToLeftPill_, true);
  countPillReturn(contToRightPill_, false);
}

// A return that falls due while play is held (a hero down, the second chance on offer) waits for play to go
// on, so that a revived hero still finds both pills.
void PacmanGameState::countPillReturn(int& cont, bool left) {
  // The count stops one past pillCreateTime_ and waits there for play. createPill() lays nothing
  // out of play, so setting -1 without that test would leave the side without its pill.
  if (cont < 0) return;
  if (cont <= pillCreateTime_) ++cont;
  if (cont > pillCreateTime_ && inPlay()) {
    cont = -1;
    createPill(left);
  }
}

std::optional<int> PacmanGameState::pillAway(bool left) const {
  const int cont = left ? contToLeftPill_ : contToRightPill_;
  return cont < 0 ? std::nullopt : std::optional(cont);
}

void PacmanGameState::createPill(bool left) {
  if (inPlay()) pillPool.get({.left = left});
}

// Taking the second pill during an effect restarts it in full: pillCont_ goes back to 0 and the
// flicker ends. The other side's return count is left as it was.
void PacmanGameState::activatePill(bool left) {
  ++currentLevelData.timesPilled;
  cellsPilled = true;
  cellsFlickering = false;
  playSound("pacman_pill_picked");
  playSound("pacman_pilled_cells");
  (left ? contToLeftPill_ : contToRightPill_) = 0;
  pillCont_ = 0;
  forEachGhost([](Clonocelula& cell) { cell.activatePill(); });
}

void PacmanGameState::deactivatePill() {
  cellsPilled = false;
  cellsFlickering = false;
  sounds().stopSound("pacman_pilled_cells");
  forEachGhost([](Clonocelula& cell) { cell.deactivatePill(); });
}

void PacmanGameState::startFlickingCels() {
  cellsFlickering = true;
  forEachGhost([](Clonocelula& cell) { cell.startFlickering(); });
}

void PacmanGameState::forEachGhost(const std::function<void(Clonocelula&)>& visit) const {
  clonocelulaMayorPool.forEach(visit);
  clonocelulaMediaPool.forEach(visit);
  clonocelulaMenorPool.forEach(visit);
}

}  // namespace game
