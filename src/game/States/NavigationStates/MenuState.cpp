/*
 * Routes the player from the main menu to the story, Survival, the ranking and the daily gift, and
 * hands the keys to whichever pop-up is showing. A choice passes through several pop-ups, so
 * gameOptionSelected_ and gameModeSelected_ remember it until difficultySelected or
 * startSurvivalWorld opens the next screen. The gift runs in a loop of its own: claim, won coins,
 * offer of a repeat, won coins again.
 */
#include "game/States/NavigationStates/MenuState.h"

#include "game/General/CoinManager.h"
#include "game/General/CoreMobileManager.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GGamesManager.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/States/MenuPopUps/PopUpALERT.h"
#include "game/States/MenuPopUps/PopUpCOINSWATCHVIDEO.h"
#include "game/States/MenuPopUps/PopUpDIFFICULTY.h"
#include "game/States/MenuPopUps/PopUpMODE.h"
#include "game/States/MenuPopUps/PopUpUPDATE.h"
#include "game/States/MenuPopUps/PopUpWONCOINS.h"
#include "game/States/NavigationStates/Menu/ButtonCoinGift.h"

namespace game {
namespace {

void logGift(std::string_view action) { GAnalyticsManager::getInstance().logEvent("DailyGift", action); }

}  // namespace

// The window may have changed since the last menu.
void MenuState::initialize() {
  // Comes before the base class, so that whatever it builds or places uses the new screen values.
  Main::generateScreenValues();
  NavigationState::initialize();
}

void MenuState::update(Seconds timeDelta) {
  NavigationState::update(timeDelta);
  btnCoinGift_->update();
}

void MenuState::updateLang() {
  NavigationState::updateLang();
  updateLabels();
  popUpDifficulty_->updateLang();
  btnCoinGift_->updateLang();
}

// The order of the tests decides who gets the key when more than one pop-up is showing: the
// question about quitting comes first. The mode choosers are tested for null because they exist
// only with the desktop pages. With nothing covering the menu, Enter starts the story.
void MenuState::pressEnterWithKeyboard() {
  if (!touchable()) return;
  if (popUpSalir_->showing()) return popUpSalir_->pressEnterWithKeyboard();
  if (popUpResetData->showing()) return popUpResetData->pressEnterWithKeyboard();
  if (keyToDesktopPage(PageKey::enter)) return;
  if (popUpUpdate_->showing()) return popUpUpdate_->acceptTriggered();
  if (watchVideoPopUp_->showing()) return watchVideoPopUp_->acceptTriggered();
  if (popUpWonCoins_->showing()) return popUpWonCoins_->acceptTriggered();
  if (popUpSurvival_->showing()) return popUpSurvival_->hide();
  if (popUpMode && popUpMode->showing()) return popUpMode->pressEnterWithKeyboard();
  if (popUpModeSurv && popUpModeSurv->showing()) return popUpModeSurv->pressEnterWithKeyboard();
  if (popUpDifficulty_->showing()) return popUpDifficulty_->pressEnterWithKeyboard();
  if (!isCovered()) storyMobileTriggered();
}

// Back refuses where Enter accepts, as with the video offer. The won coins are accepted here too,
// since they were granted before their pop-up opened. With nothing left to close, it asks whether
// to quit.
void MenuState::mobileBackBtnPressed() {
  if (!touchable() || dismissCover()) return;
  if (watchVideoPopUp_->showing()) return watchVideoPopUp_->declineTriggered();
  if (popUpWonCoins_->showing()) return popUpWonCoins_->acceptTriggered();
  if (popUpSurvival_->showing()) return popUpSurvival_->acceptTriggered();
  if (popUpDifficulty_->showing()) return popUpDifficulty_->hide();
  if (popUpSalir_->showing()) return popUpSalir_->declineTriggered();
  showPopUpSalir();
}

void MenuState::showPopUpDifficulty() {
  spriteMenuThings.visible = false;
  popUpDifficulty_->show();
}

void MenuState::showPopUpSurvival(bool coop) {
  popUpSurvival_->show(coop ? "popup_survival_coop_off" : "popup_survival_off", false);
}

void MenuState::showPopUpSalir() { popUpSalir_->show("popup_close_game", true); }

void MenuState::storyMobileTriggered() {
  CoreMobileManager::getInstance().scheduleAllNotifications();
  // Recorded before any chooser opens, because difficultySelected reads it to tell the story from
  // Survival.
  gameOptionSelected_ = 0;
  if (popUpMode) return showPopUpMode();
  showPopUpDifficulty();
}

// Survival starts directly with the number of heroes chosen earlier. The story goes to the level
// selection once that is unlocked, and until then to the first slides.
void MenuState::difficultySelected() {
  if (gameOptionSelected_ == 1) return startSurvivalWorld(gameModeSelected_ != 0);
  if (GameData::getInstance().levelSelectionUnlocked) return goToLevelSelection();
  goToFirstSlides();
}

void MenuState::goToLevelSelection() {
  MenuKit::playClick();
  openScreen(ScreenId::UniverseState, {.backClass = id});
}

void MenuState::survivalMobileTriggered() {
  CoreMobileManager::getInstance().scheduleAllNotifications();
  if (!GameData::getInstance().survivalModeUnlocked) return showPopUpSurvival(false);
  gameOptionSelected_ = 1;
  if (popUpModeSurv) return showPopUpModeSurv();
  startSurvivalWorld(false);
}

void MenuState::startSurvivalWorld(bool coop) {
  // Replaces whatever difficulty GameData held, and does so before the loader opens, since the
  // options passed to it carry only the number of heroes.
  GameData::getInstance().difficulty = Difficulty::normal;
  MenuKit::playClick();
  MenuKit::stopMenuMusic();
  openScreen(ScreenId::LoaderSurvivalGameState, {.coop = coop});
}

void MenuState::rankingTriggered() {
  if (!GameData::getInstance().survivalModeUnlocked) return showPopUpSurvival(false);
  GGamesManager::getInstance().showLeaderboard(Constants::LEADERBOARD_TIME);
}

void MenuState::coinGiftTouched(const Touch& touch) {
  if (!touch.isTap()) return;
  MenuKit::playClick();
  logGift("Earned");
  // Set for the claim alone, so that onWonCoinsAccepted offers a repeat after it.
  askForVideo_ = true;
  grantGift(true);
}

void MenuState::grantGift(bool restTimer) {
  // The coins are granted while the argument is worked out, so they are already in the balance
  // when the pop-up opens and the coin text is updated.
  popUpWonCoins_->show(btnCoinGift_->obtainGift(restTimer));
  updateTxtCoins();
  animateCoins(Main::SCREEN_CENTER.x, Main::SCREEN_CENTER.y - 14);
  animateParticles(0.6s);
}

void MenuState::onWonCoinsAccepted() {
  // Reads and clears the flag in one step. The repeat opens the same won-coins pop-up through
  // grantGift, and with the flag still set it would offer another repeat without end.
  if (!std::exchange(askForVideo_, false)) return;
  logGift("VideoAsked_1");
  logGift("VideoAsked_2");
  watchVideoPopUp_->show(CoinManager::getInstance().getCantCoinsDailyGift());
}

// The repeat is granted without a video.
void MenuState::onWatchVideoAccepted() {
  logGift("VideoAccepted_1");
  logGift("VideoAccepted_2");
  onVideoRewardEvent(VideoResult::rewarded);
}

void MenuState::onVideoRewardEvent(VideoResult result) {
  // Stands before the early return, so that the menu takes touches again whatever the outcome.
  setTouchable(true);
  if (result != VideoResult::rewarded) return;
  logGift("VideoEarned");
  // Passing false leaves the date of the last gift alone, so the 22 hours still run from the first
  // claim.
  grantGift(false);
}

}  // namespace game
