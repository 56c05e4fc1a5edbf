// How the main menu is built, laid out and brought in.
#include <algorithm>
#include <cmath>

#include "game/General/ButtonJ.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GGamesManager.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuPopUps/PopUpALERT.h"
#include "game/States/MenuPopUps/PopUpCOINSWATCHVIDEO.h"
#include "game/States/MenuPopUps/PopUpDIFFICULTY.h"
#include "game/States/MenuPopUps/PopUpUPDATE.h"
#include "game/States/MenuPopUps/PopUpWONCOINS.h"
#include "game/States/NavigationStates/Menu/ButtonCoinGift.h"
#include "game/States/NavigationStates/Menu/Cover.h"
#include "game/States/NavigationStates/Menu/TodaysRecord.h"
#include "game/States/NavigationStates/MenuState.h"
#include "game/States/Sliders/Slider.h"

namespace game {
namespace {

using namespace MenuKit;

constexpr Seconds FLY_IN_TIME = 0.7s;
// Survival hangs this far to the right of the story button, and the stores as far to its left.
constexpr Vec2 UNDER_STORY{28.2, 54};

void setLabel(Button& button, std::string_view key, double size) {
  button.label.text = Traduction::getTrad(key);
  button.label.format = {.font = Main::fontTitle,
                         .size = size,
                         .color = Constants::FONT_GREEN,
                         .hAlign = HAlign::left,
                         .shrinkToFit = true};
}

// To the right of the picture, and never past the edge of the screen.
void placeLabel(Button& button, double gap) {
  constexpr double WIDTH = 200;
  constexpr double EDGE = 12;
  const Rect picture = button.localBounds();
  // Dividing by HALF turns a distance on the screen into the units of a button drawn at that
  // scale, in which the gap and EDGE are counted. With HALF at 0.5, 90 free points become 180; a
  // gap of 1 and the EDGE of 12 leave 167, which is used instead of WIDTH. The button must already
  // stand in its place, because its right edge is read here.
  const double room = (Main::SCREEN_RIGHT - button.bounds().right()) / HALF - gap - EDGE;
  button.setTextBounds({picture.width + gap, 0, std::min(WIDTH, room), picture.height});
}

void fadeIn(std::initializer_list<DisplayObject*> objects, Seconds delay) {
  for (DisplayObject* object : objects) {
    // Transparent at once, not when the tween begins; otherwise the object would stand there in
    // full until its delay had passed.
    object->alpha = 0;
    globalJuggler().tween(*object, 0.7s, Ease::easeOut).to(object->alpha, 1).delay(delay);
  }
}

}  // namespace

// The cover goes in first and its glows last, so the gift, the buttons and the record lie between
// the two in child order. Touches stay off from here until the delayed call in animateObjects
// switches them on again.
void MenuState::createMenuSpecificObjects(Sprite& /*root*/) {
  GAnalyticsManager::getInstance().trackScreen("Menu");
  barTitle->visible = title->visible = false;
  cover_ = &spriteMenuThings.add<Cover>();
  createGift();
  createButtons();
  addTodaysRecord();
  spriteMenuThings.addChild(cover_->glows);
  setTouchable(false);
  AdMobManager::getInstance().preloadRewardedVideoAd();
}

void MenuState::createGift() {
  btnCoinGift_ = &spriteMenuThings.add<ButtonCoinGift>();
  if (isNarrow()) btnCoinGift_->setScale(HALF * NARROW_SCALE);
  btnCoinGift_->visible = GameData::getInstance().levelSelectionUnlocked;
  btnCoinGift_->onTouch.add(*this, [this](const Touch& touch) { coinGiftTouched(touch); });
}

void MenuState::createButtons() {
  const GameData& data = GameData::getInstance();
  const bool survival = data.survivalModeUnlocked;

  btnStory_ = &addButton(spriteMenuThings, "btn_play");
  btnStory_->onTriggered.add(*this, [this] { storyMobileTriggered(); });

  // A locked survival mode changes the picture and not the handler, so a press on the locked
  // button also reaches survivalMobileTriggered.
  const Texture picture = texture(survival ? "btn_survival" : "btn_locked_survival");
  btnSurvival_ = &center(spriteMenuThings.add<ButtonJ>(picture, -8, -8), {}, HALF);
  btnSurvival_->onTriggered.add(*this, [this] { survivalMobileTriggered(); });
  updateLabels();

  // Two separate unlocks decide here: survival picks the picture, level selection the visibility.
  // With levels unlocked and survival not, the button shows with the locked picture.
  btnRanking_ = &addButton(spriteMenuThings, survival ? "btn_ranking" : "btn_locked");
  btnRanking_->visible = data.levelSelectionUnlocked;
  btnRanking_->onTriggered.add(*this, [this] { rankingTriggered(); });

  btnGooglePlay_ = &addButton(spriteMenuThings, "btn_googleplay");
  btnGooglePlay_->visible = !GGamesManager::getInstance().checkSignedIn();
  btnGooglePlay_->onTriggered.add(*this, [this] { googleplayTriggered(); });
}

void MenuState::updateLabels() {
  setLabel(*btnStory_, "story", 45);
  setLabel(*btnSurvival_, "survival", 30);
}

void MenuState::addTodaysRecord() {
  // On this early return spTodaysRecord_ is not set, which is why updateRelativeObjects tests it
  // before use.
  if (!GameData::getInstance().survivalModeUnlocked || !GGamesManager::getInstance().isSupported()) return;
  spTodaysRecord_ = &spriteMenuThings.add<TodaysRecord>();
  spTodaysRecord_->onTouch.add(*this, [this](const Touch& touch) {
    if (touch.phase == TouchPhase::began) rankingTriggered();
  });
}

void MenuState::addGeneralButtons(Sprite& root) {
  // Until level selection is unlocked the base class's version is skipped, and the settings button
  // is put among the menu's things by hand.
  if (GameData::getInstance().levelSelectionUnlocked) return NavigationState::addGeneralButtons(root);
  spriteMenuThings.addChild(*btnSettings);
  btnCoins->visible = false;
}

void MenuState::createPopUps(Sprite& root) {
  popUpSurvival_ = &root.add<PopUpALERT>();

  popUpDifficulty_ = &root.add<PopUpDIFFICULTY>();
  popUpDifficulty_->onSelected.add(*this, [this] { difficultySelected(); });
  popUpDifficulty_->onHide.add(*this, [this] { showMenuThings(); });

  popUpWonCoins_ = &root.add<PopUpWONCOINS>();
  popUpWonCoins_->onAccept.add(*this, [this] { onWonCoinsAccepted(); });
  createParticles(popUpWonCoins_->spBehind, 0, 0);
  watchVideoPopUp_ = &root.add<PopUpCOINSWATCHVIDEO>();
  watchVideoPopUp_->onAccept.add(*this, [this] { onWatchVideoAccepted(); });

  popUpUpdate_ = &root.add<PopUpUPDATE>();
  // std::exchange reads the flag and clears it in one step, so a menu built again later does not
  // show the pop-up a second time unless the flag is set anew.
  if (std::exchange(GameData::getInstance().showPopUpUpdate_3_6, false)) popUpUpdate_->show();

  if (desktop_.built) createDesktopPopUps(root);
  popUpResetData = &root.add<PopUpALERT>();
  popUpResetData->onAccept.add(*this, [this] {
    // Cleared before the restart, because restartMenu begins with a save to the cloud.
    GameData::getInstance().clearDataFromMenu();
    restartMenu();
  });

  popUpSalir_ = &root.add<PopUpALERT>();
  popUpSalir_->onAccept.add(*this, Main::exitApp);

  // The resolution page opens over the settings page, so a menu restarted from it brings back
  // both, settings first.
  if (desktop_.settings || desktop_.resolution) showPopUpSettings();
  if (desktop_.resolution) showPopUpResolution();
}

void MenuState::updateRelativeObjects() {
  NavigationState::updateRelativeObjects();
  cover_->layOut();

  btnStory_->setPosition(std::trunc(Main::SCREEN_RIGHT - 0.31 * Main::SCREEN_WIDTH),
                         Main::SCREEN_BOTTOM - 180);
  btnSurvival_->setPosition(btnStory_->position() + UNDER_STORY);
  placeLabel(*btnStory_, -2);
  placeLabel(*btnSurvival_, 1);

  // The ranking takes the corner that the stores button leaves.
  btnRanking_->setPosition(btnPowerUps->position());
  // Moved only after the ranking has read its corner; the other way round both would land in the
  // same place. With the story button at x 500, survival stands at 528.2 and the stores at 471.8,
  // both 54 lower.
  btnPowerUps->setPosition(btnStory_->x - UNDER_STORY.x, btnSurvival_->y);

  btnGooglePlay_->setPosition(btnSettings->x, Main::SCREEN_TOP + btnGooglePlay_->height() / 2 + MARGIN);
  if (spTodaysRecord_) spTodaysRecord_->setPosition(Main::SCREEN_CENTER.x, Main::SCREEN_BOTTOM - 72);
  if (!GameData::getInstance().levelSelectionUnlocked) sliderSettings->y = btnSettings->y = btnRateMe->y;

  const double giftMargin = (Main::isVeryWide() ? 0.06 : 0.01) * Main::SCREEN_WIDTH;
  btnCoinGift_->setPosition(Main::SCREEN_RIGHT - btnCoinGift_->width() / 2 - giftMargin,
                            Main::SCREEN_CENTER.y - 90);
  btnCoinGift_->goDown();
}

void MenuState::animateObjects() {
  zoomBackgroundIn(30);
  // Later than the last fade, which belongs to the story button and ends at 0.85 + 0.7 = 1.55s.
  globalJuggler().delayCall(*this, 1.7s, [this] { increaseBgScale(); });
  cover_->flyIn();

  fadeIn({btnSettings, btnSocials, btnCoins, btnCoinGift_}, 0.53s);
  fadeIn({&cover_->glows}, 0.59s);
  fadeIn({btnRateMe}, 0.61s);
  fadeIn({btnGooglePlay_}, 0.65s);
  fadeIn({btnPowerUps}, 0.69s);
  fadeIn({btnAchievements}, 0.73s);
  fadeIn({btnRanking_}, 0.77s);
  fadeIn({btnSurvival_}, 0.81s);
  fadeIn({btnStory_}, 0.85s);

  animateWhiteFlash(0.1s, 0.8s);
  // Counted from the start of the animation and not from the end of the fades: touches return at
  // 0.7s, while the last buttons are still coming in.
  globalJuggler().delayCall(*this, FLY_IN_TIME, [this] { setTouchable(true); });
}

}  // namespace game
