// The two ways of holding play still: the player's pause, and the paralysis of scripts and pop-ups. The frame
// runs only while neither holds.
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/PopUps/PopUpPAUSE.h"
#include "game/GameElements/Tobrino.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double PAUSED_VOLUME = 0.5;

}  // namespace

void GameState::pauseOrUnpause(int player) {
  if (gamePaused) return unpause();
  pause(1s, player);
}

void GameState::pause(Seconds appearTime, int player) {
  if (gamePaused || popUpEndAdded || !hud->touchable) return;
  actions().resetActions();
  sounds().pauseAll({"pop_up", musicName});
  sounds().setMasterVolume(PAUSED_VOLUME);
  gamePaused = true;
  resetShakeTarget();
  applyHold();
  // Nothing under the pause moves, so the level is drawn from a picture of it until play resumes.
  holdStillUnder(Constants::POPUP_Z);
  popUpPause->show(appearTime, player);
}

void GameState::unpause() {
  if (!gamePaused || popUpEndAdded) return;
  actions().resetActions();
  sounds().resumeAll();
  sounds().setMasterVolume(1);
  gamePaused = false;
  moveAgain();
  popUpPause->hide();
  applyHold();
}

void GameState::paralyze() {
  gameParalyzed = true;
  applyHold();
}

void GameState::unparalyze() {
  if (std::exchange(gameParalyzed, false)) applyHold();
}

void GameState::cameBackFromDeactivated() {
  sounds().resumeSound("pop_up");
  sounds().resumeSound(musicName);
  applyHold();
}

void GameState::applyHold() {
  const bool held = isPausedOrParalyzed();
  for (Tobrino* tobrino : tobrinos) {
    if (held) {
      tobrino->pause();
    } else {
      tobrino->unpause();
    }
  }
  Main::getInstance().playing = !held;
}

}  // namespace game
