// What the pad's buttons and a tap on a dialogue do to the level. The heroes read their own actions.
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/PopUps/LevelExits.h"
#include "game/GameElements/PopUps/PopUpCHAT.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/PopUps/PopUpPAUSE.h"
#include "game/GameElements/PopUps/PopUpSECONDCHANCE.h"
#include "game/GameElements/PopUps/PopUpUNLOCKED.h"
#include "game/GameElements/Tobrino.h"
#include "game/States/GameState.h"
#include "game/States/GameState/Flashes.h"
#include "game/States/Screens.h"

namespace game {

// Sends each button to whatever currently claims it: the second-chance offer, then a waiting
// dialogue, then the end card, the pause or the unlocked pop-up, and last the opening of a pause.
// The order matters because several of these states hold at once. chatBtnTouchable decides whether
// a dialogue takes taps and whether the HUD is live, and pausing depends on the latter. When the
// HUD is not live, the heroes are forced idle instead of getting their controls back.
void GameState::chatBtnTouchable(bool touchable, bool hudTouchable) {
  startFlash_->touchable = touchable;
  hud->touchable = hudTouchable && inPlay();
  if (hud->touchable) return enableControls();
  for (Tobrino* tobrino : tobrinos) tobrino->forceIdle();
}

// False under a pause, so that Escape then closes the pause instead of advancing the dialogue
// beneath it.
bool GameState::chatAwaitsTap() const { return !gamePaused && startFlash_->touchable; }

void GameState::chatTouched(const Touch& touch) {
  if (touch.isTap()) {
    chatText->advanceChat();
  }
}

bool GameState::offersSecondChanceNow() const { return popUpSecondChance && popUpSecondChance->showing(); }

void GameState::pressEscapeWithKeyboard(int player) {
  if (offersSecondChanceNow()) return popUpSecondChance->decline();
  if (chatAwaitsTap()) return chatText->advanceChat();
  pauseOrUnpause(player);
}

void GameState::pressBackWithKeyboard(int player) {
  hud->hideControlShoot();
  if (offersSecondChanceNow()) return popUpSecondChance->decline();
  // popUpEndAdded is checked because the end of a level can set it while gamePaused is also set,
  // and the pause pop-up is not what is showing then.
  if (gamePaused && !popUpEndAdded) popUpPause->pressBackWithKeyboard(player);
}

// With enter false the button can still accept, advance or close what is showing, but it never
// opens a pause.
void GameState::pressEnterWithKeyboard(int player, bool enter) {
  if (!enter) hud->hideControlShoot();

  // Must be asked first: while the offer shows, popUpEndAdded and gamePaused are both true, and a
  // later test would send the press to confirmEnd.
  if (offersSecondChanceNow()) {
    popUpSecondChance->accept();
  } else if (chatAwaitsTap()) {
    chatText->advanceChat();
  } else if (popUpEndAdded) {
    confirmEnd();
  } else if (gamePaused) {
    popUpPause->pressBackWithKeyboard(player);
  } else if (hud->popUpUnlocked && hud->popUpUnlocked->showing) {
    hud->popUpUnlocked->hide();
  } else if (enter) {
    pause(1s, player);
  }
}

// A press before the card reports itself as showing is handed to the card; only a later one moves
// on, to the next level after a win or to a replay after a loss.
void GameState::confirmEnd() {
  if (!popUpEnd->showing) {
    popUpEnd->pressEnterWithKeyboard();
  } else if (state == LevelState::win) {
    popUpEnd->goToNextLevel();
  } else if (state == LevelState::lose) {
    popUpEnd->replay();
  }
}

void GameState::pressRightWithKeyboard(int /*player*/) { hud->hideControlArrows(); }

void GameState::pressLeftWithKeyboard(int /*player*/) { hud->hideControlArrows(); }

void GameState::makeControlsUnvisibleUntouchable() {
  hud->makeControlsUntouchable();
  hud->makeControlsUnvisible();
}

void GameState::makeControlsVisibleTouchable() {
  hud->makeControlsTouchable();
  hud->makeControlsVisible();
}

void GameState::goToMenu() {
  if (hasLevelSelection(*this)) return openLevelGrid(*this);
  openScreen(ScreenId::LoaderMenuState);
}

}  // namespace game
