// How a level ends: hits, death, the second chance, the loss and the win.
#include <algorithm>

#include "engine/audio/SoundManager.h"
#include "game/GameElements/Fxs/FxSign.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/PopUps/PopUpCHAT.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/PopUps/PopUpSECONDCHANCE.h"
#include "game/GameElements/Tobrino.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"
#include "game/States/GameState/Flashes.h"

namespace game {
namespace {

constexpr Seconds OFFER_DELAY = 2s;
constexpr Seconds REVIVE_DELAY = 0.4s;
constexpr Seconds LOSE_JINGLE_DELAY = 0.5s;
constexpr Seconds LOSE_CARD_DELAY = 1.5s;  // After the jingle.
constexpr Seconds CLEARED_BANNER_DELAY = 1s;
constexpr Seconds WIN_CARD_DELAY = 0.5s;
constexpr Seconds FINALE_CARD_DELAY = 2s;
constexpr double LOST_EFFECTS_VOLUME = 0.1;
constexpr double LOST_MUSIC_VOLUME = 0.08;

bool isDead(const Tobrino* tobrino) { return tobrino->state == HeroState::dead; }

}  // namespace

void GameState::playerHurted(int player, bool byCell, bool snowyCell) {
  if (hero(player).state != HeroState::normal) return;

  // Before the hearts: a killing hit has the loss judged, by these flags, inside setHealth.
  (byCell ? currentLevelData.wasHitOnlyByEnemies : currentLevelData.wasHitOnlyByCells) = false;
  if (snowyCell) {
    currentLevelData.wasHitBySnowyCell = true;
  } else {
    currentLevelData.wasHitOnlyBySnowyCells = false;
  }

  currentLevelData.setHealth(player, currentLevelData.getHealth(player) - 1);
  hud->setHealth(player, currentLevelData.getHealth(player), true);
}

void GameState::deadHandler(int player) {
  if (world == World::Electronic) return;
  playSound("tobrino_death");
  playSound(fmt::format("tobrino_shout_death_{}", player));
  hero(player).lose();
  for (Tobrino* tobrino : tobrinos) {
    tobrino->group = isDead(tobrino) ? Constants::TOBRINO2_Z : Constants::TOBRINO_Z;
  }
  if (std::all_of(tobrinos.begin(), tobrinos.end(), isDead)) lose();
}

void GameState::lose(bool immediately) {
  if (!inPlay() || world == World::Electronic) return;
  state = LevelState::lose;

  if (offersSecondChance()) {
    secondChanceOn = false;
    popUpEndAdded = true;
    hud->touchable = false;
    return after(OFFER_DELAY, [this] { showPopUpSecondChance(); });
  }

  makeSpecialThingsWhenLose();
  sounds().setGroupVolume(GROUP_SFX, GameData::getInstance().soundVolume * LOST_EFFECTS_VOLUME);
  changeMusicVolume(LOST_MUSIC_VOLUME, 1s);
  popUpEnd->init(false);
  after(immediately ? 0s : LOSE_JINGLE_DELAY, [this, immediately] {
    playSound("tobrino_lose");
    after(immediately ? 0s : LOSE_CARD_DELAY, [this] { showEndPopUp(); });
  });
}

bool GameState::offersSecondChance() const {
  return secondChanceOn && currentLevelData.secondsSurvived > Constants::TIME_TO_OFFER_VIDEOREWARD;
}

void GameState::showPopUpSecondChance() {
  paralyze();
  gamePaused = true;
  // Play stands still under the offer, as in a pause.
  holdStillUnder(Constants::POPUP_Z);
  popUpSecondChance->show();
}

void GameState::closeSecondChance() {
  state = LevelState::normal;
  gamePaused = false;
  moveAgain();
  unparalyze();
  popUpEndAdded = false;
  hud->touchable = true;
}

void GameState::refuseSecondChance() {
  closeSecondChance();
  lose(true);
}

void GameState::activateSecondChance() {
  globalJuggler().delayCall(*this, REVIVE_DELAY, [this] { reviveSecondChance(); });
}

void GameState::reviveSecondChance() {
  closeSecondChance();
  hero().revive();
  // A dialogue that ended while the hero lay dead has left the controls off.
  if (!chatText->isRunning()) enableControls();
}

void GameState::onTobrinoRevived(int player) {
  currentLevelData.setHealth(player, 1);
  hud->setHealth(player, 1, false);
}

void GameState::setAsWinning() {
  if (!inPlay()) return;
  state = LevelState::win;
  if (celsFreezed) disappearFreeze();
  whiteFlash->alpha = bombFlash_->alpha = 0;
  hud->touchable = false;
  for (Tobrino* tobrino : tobrinos) {
    if (tobrino->shieldOn()) GameData::getInstance().unlockAchievement("power_shield");
    tobrino->setAsWinning();
  }
}

void GameState::win(bool makeTobrinoWin) {
  if (state == LevelState::lose || world == World::Survival) return;
  // The achievements of the winning moment are saved with the settlement, in one write.
  const SaveFile::OneWrite together(GameData::getInstance());
  changeMusicVolume(0, 1s);
  if (isFinale()) {
    after(CLEARED_BANNER_DELAY, [this] {
      if (sign) sign->animateCleared();
    });
  }
  setAsWinning();
  popUpEnd->init(true);
  if (makeTobrinoWin) tobrinoWin();
}

void GameState::tobrinoWin() {
  playSound("tobrino_win");
  for (Tobrino* tobrino : tobrinos) tobrino->onWinComplete.addOnce(*this, [this] { winComplete(); });
  for (Tobrino* tobrino : tobrinos) tobrino->win();
}

void GameState::winComplete() {
  after(isFinale() ? FINALE_CARD_DELAY : WIN_CARD_DELAY, [this] { showEndPopUp(); });
}

// A pause that has already been left holds nothing.
void GameState::holdStillWithPopUp() { holdStillThrough(Constants::POPUP_Z); }

void GameState::showEndPopUp() {
  if (popUpEndAdded) return;
  stopAllShakes();
  popUpEndAdded = true;
  hud->touchable = false;
  // Play goes on under the end: what is in it is drawn live over a picture of the rest.
  holdStillUnder(Constants::POPUP_Z, true);
  popUpEnd->show();
}

}  // namespace game
