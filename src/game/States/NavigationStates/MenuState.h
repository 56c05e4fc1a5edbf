// The main menu and the game's cover. It leads to the story, to Survival and to the daily gift.
#pragma once

#include "game/General/AdMobManager.h"
#include "game/States/NavigationState.h"

namespace game {

class ButtonCoinGift;
class Cover;
class PopUpCOINSWATCHVIDEO;
class PopUpDIFFICULTY;
class PopUpUPDATE;
class PopUpWONCOINS;

// It takes no touches and no keys until its pictures have flown in. Going back asks whether to quit.
class MenuState final : public NavigationState {
 public:
  explicit MenuState(BackClass back = {}) : NavigationState(ScreenId::MenuState, COVER_BG, back) {}

  PopUpALERT* popUpResetData = nullptr;  // For a desktop settings page: no button here opens it.

  void initialize() override;
  void update(Seconds timeDelta) override;
  void updateLang() override;

  [[nodiscard]] Keys keys() const override { return Keys::mainMenu; }
  void pressEnterWithKeyboard() override;
  void mobileBackBtnPressed() override;
  void calculateBackClassAndGo() override { showPopUpSalir(); }

  void showPopUpDifficulty();
  void showPopUpSurvival(bool coop);
  void showPopUpSalir();

  void goToLevelSelection();
  void startSurvivalWorld(bool coop);

  // The outcome of the offer to repeat the gift.
  void onVideoRewardEvent(VideoResult result);

 private:
  void createMenuSpecificObjects(Sprite& root) override;
  void addBackButton(Sprite& /*menuLayer*/) override {}
  void addGeneralButtons(Sprite& root) override;
  void createPopUps(Sprite& root) override;
  void updateRelativeObjects() override;
  void animateObjects() override;

  void createGift();
  void createButtons();
  void addTodaysRecord();
  void updateLabels();

  void storyMobileTriggered();
  void difficultySelected();
  void survivalMobileTriggered();
  void rankingTriggered();
  void restartMenu();

  void coinGiftTouched(const Touch& touch);
  void grantGift(bool restTimer);
  void onWonCoinsAccepted();
  void onWatchVideoAccepted();

  Cover* cover_ = nullptr;
  ButtonCoinGift* btnCoinGift_ = nullptr;
  Button* btnStory_ = nullptr;
  Button* btnSurvival_ = nullptr;
  Button* btnRanking_ = nullptr;
  Button* btnGooglePlay_ = nullptr;
  Sprite* spTodaysRecord_ = nullptr;  // Null where the record cannot be asked for.

  PopUpALERT* popUpSurvival_ = nullptr;
  PopUpDIFFICULTY* popUpDifficulty_ = nullptr;
  PopUpWONCOINS* popUpWonCoins_ = nullptr;
  PopUpCOINSWATCHVIDEO* watchVideoPopUp_ = nullptr;
  PopUpUPDATE* popUpUpdate_ = nullptr;
  PopUpALERT* popUpSalir_ = nullptr;

  bool askForVideo_ = false;  // The gift has been claimed, and its repeat not yet offered.
};

}  // namespace game
