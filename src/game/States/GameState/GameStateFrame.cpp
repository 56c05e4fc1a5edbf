// One frame of a level. The order of its steps is part of the rules.
#include <algorithm>
#include <cmath>

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/Tobrino.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"
#include "game/States/GameState/ErrorGlitches.h"
#include "game/States/GameState/Flashes.h"

namespace game {
namespace {

// Advances a level by one fixed step. Time survived and the base state come first, then the clocks
// of play, the effects and the check for an empty arena, which either ends a freeze or leads
// through checkWinning to the next wave or the win. World and intro are stepped last, whether or
// not gamePaused is set. The intro counter and the freeze flag decide which clocks run.
constexpr int TIME_WINNING = frames(20);
constexpr double REVIVE_REACH = 40;

}  // namespace

void GameState::update(Seconds /*timeDelta*/) {
  if (!gamePaused) countSeconds();
  State::update(STEP);

  if (!gamePaused) {
    // An intro keeps counter at 0 or above, and until it ends both clocks stand still, along with
    // everything delayed on them.
    if (counter < 0) {
      gameJuggler.advanceTime(STEP);
      // A freeze or a loss stops only the cells' clock, so spawns still due wait. The game clock
      // must go on, as the loss schedules its jingle and end card there.
      if (!celsFreezed && state != LevelState::lose) clonoJuggler.advanceTime(STEP);
    }
    updateErrors();
    updateFlashes();
    updateCombos();
    updateFreeze();
    checkIfThereAreNoCels();
    if (coopMode) checkCoopRevive();
  }

  updateWorld();
  advanceIntro();
}

Juggler& GameState::clock(OnClock which) { return which == OnClock::play ? gameJuggler : globalJuggler(); }

void GameState::countSeconds() {
  // A second that completes while the level is not in play is not counted.
  if (++framesSurvived % STEPS_PER_SECOND != 0 || !inPlay()) return;
  framesSurvived = 0;
  ++currentLevelData.secondsSurvived;
}

void GameState::updateErrors() {
  const bool allowed =
      inPlay() && hud->touchable && world != World::Electronic && GameData::getInstance().screenShakesOn;
  if (!allowed) {
    errorGlitchs_->suppress();
  } else if (errorGlitchs_->forced()) {
    errorGlitchs_->updateForced();
  } else if (counter < 0 && std::none_of(tobrinos.begin(), tobrinos.end(), std::mem_fn(&Tobrino::paused))) {
    errorGlitchs_->updateTimer(shakeCount_ > 0);
  }
}

void GameState::updateFlashes() {
  // update comes first in the condition because the flash must advance every frame, not just while
  // heroes are waiting to be added.
  if (whiteFlash->update() && startWithTobrinos && !tobrinosAdded) addTobrinos();
  bombFlash_->update();
}

void GameState::checkIfThereAreNoCels() {
  if (!inPlay()) return;
  // Bullets and drops count too, so a wave is not over while any of them is still live.
  const bool empty = liveCells() + clonoMocoPool.liveCount() + clonoGotaPool.liveCount() == 0;
  // With no visible cell the freeze would only hold back the spawns waiting on the stopped clock.
  // No cells at all also counts as none in sight.
  if (celsFreezed && checkIfNoneCellIsOnSight()) endFreeze();
  if (empty) checkWinning();
}

bool GameState::checkIfNoneCellIsOnSight() const {
  bool seen = false;
  forEachCell([&](const Clonocelula& cell) { seen = seen || cell.isOnSight(); });
  return !seen;
}

void GameState::checkWinning() {
  if (nCels < cantCels) return;
  if (nCamada < cantCamadas) {
    // Reset before the new wave is made, so that anything the wave itself counts is kept.
    nCels = 0;
    crearNuevaCamada(nCamada);
    // Only frames with an empty arena and a met quota reach this counter, so the win comes a short
    // while after the last cell.
    ++nCamada;
  } else if (++contWinning_ > TIME_WINNING) {
    win();
  }
}

// A wave that the level does not write is spent at once.
void GameState::crearNuevaCamada(int /*n*/) { cantCels = 0; }

void GameState::checkCoopRevive() {
  // Only the horizontal distance matters, and it must be under the reach: 39 is near, 40 is not.
  const bool near = std::abs(hero(0).x - hero(1).x) < REVIVE_REACH;
  for (const int player : {0, 1}) {
    hero(player).otherTobrinoIsOver = near && hero(1 - player).state == HeroState::normal;
  }
}

int GameState::getClosestTobrinoToX(double x) const {
  if (!coopMode) return 0;
  if (hero(0).state != HeroState::normal) return 1;
  if (hero(1).state != HeroState::normal) return 0;
  // A tie goes to player 1: heroes at 100 and 200 are both 50 away from 150, and 50 < 50 is false.
  return std::abs(hero(0).x - x) < std::abs(hero(1).x - x) ? 0 : 1;
}

}  // namespace game
