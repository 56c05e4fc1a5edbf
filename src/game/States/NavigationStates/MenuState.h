// The main menu and the game's cover. It leads to the story, to Survival and to the daily gift.
#pragma once

#include "game/General/AdMobManager.h"
#include "game/States/NavigationState.h"

namespace game {

class ButtonCoinGift;
class Cover;
class PopUpCOINSWATCHVIDEO;
class PopUpCONTROLS;
class PopUpDIFFICULTY;
class PopUpMODE;
class PopUpRESOLUTION;
class PopUpSETTINGS;
class PopUpUPDATE;
class PopUpWONCOINS;

// It takes no touches and no keys until its pictures have flown in. Going back asks whether to quit.
class MenuState final : public NavigationState {
 public:
  explicit MenuState(BackClass back = {}, DesktopPages desktop = {})
      : NavigationState(ScreenId::MenuState, COVER_BG, back), desktop_(desktop) {}

  PopUpALERT* popUpResetData = nullptr;  // For the options page.
  // The pages of the computer version: null unless the menu was built with them.
  PopUpSETTINGS* popUpSettings = nullptr;
  PopUpCONTROLS* popUpControls = nullptr;
  PopUpRESOLUTION* popUpResolution = nullptr;
  PopUpMODE* popUpMode = nullptr;
  PopUpMODE* popUpModeSurv = nullptr;

  void initialize() override;
  void update(Seconds timeDelta) override;
  void updateLang() override;

  [[nodiscard]] Keys keys() const override { return Keys::mainMenu; }
  void pressEnterWithKeyboard() override;
  void pressUpWithKeyboard() override;
  void pressDownWithKeyboard() override;
  void pressRightWithKeyboard() override;
  void pressLeftWithKeyboard() override;
  void mobileBackBtnPressed() override;
  void calculateBackClassAndGo() override { showPopUpSalir(); }

  void showPopUpDifficulty();
  void showPopUpSurvival(bool coop);
  void showPopUpSalir();
  // Each does nothing where its page is not built.
  void showPopUpSettings();
  void showPopUpControls();
  void showPopUpResolution();
  void showPopUpResetData();
  void showPopUpMode();
  void showPopUpModeSurv();
  // The number of heroes is chosen: 0 for one, anything else for two. The difficulty comes next.
  void onModeSelected(int index);

  // A new menu, which opens the options page, and the resolution chooser over it, if asked.
  void restartMenu(bool settings = false, bool resolution = false, int row = 0);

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
  void createDesktopPopUps(Sprite& root);
  enum class PageKey { up, down, right, left, enter };
  // To the first that shows of the resolution chooser, the controls and the options page. False if none does.
  bool keyToDesktopPage(PageKey key);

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

  DesktopPages desktop_;
  int gameOptionSelected_ = 0;  // The story (0) or Survival (1), on the way through the mode chooser.
  int gameModeSelected_ = 0;    // One hero (0) or two.
  bool askForVideo_ = false;    // The gift has been claimed, and its repeat not yet offered.
};

}  // namespace game
