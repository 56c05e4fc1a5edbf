/*
 * Builds the pause card once, hidden, and lets the level show it whenever play stops. The main row
 * hands control back to the level or leaves it; the settings row changes the values in `GameData`
 * directly and then redraws its own buttons from them, so the saved settings are the only state
 * the row depends on. Once the card has come to rest the level is held still, which is why changes
 * to the HUD made from here are reported to it. `show` also notes who paused, for the back key.
 */
#include "game/GameElements/PopUps/PopUpPAUSE.h"

#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/PopUps/LevelExits.h"
#include "game/GameElements/PopUps/PopUpCard.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double DARKNESS = 0.5;
constexpr double MAIN_ROW_Y = 101;
constexpr double MAIN_ROW_SPACING = 57;
constexpr double SETTINGS_Y = 73;
constexpr double SETTINGS_SCALE = Constants::BTN_MOBILE_INGAME_SCALE * 0.87;
constexpr int MARGIN = -4;
constexpr Vec2 SIZE_LABEL_INSET{1, 32};

GameData& settings() { return GameData::getInstance(); }
// Layout 1 gives 2, and whatever else is stored gives 1.
int otherLayout() { return settings().controlSelected == 1 ? 2 : 1; }
// Only full volume counts as on. A stored 0.5 would show the off picture, and the next press would
// set it to 1.
bool isOn(double volume) { return volume == 1; }

}  // namespace

PopUpPAUSE::PopUpPAUSE(GameState& level) : level_(level) {
  addBackdrop(*this, DARKNESS);
  card_ = &add<PopUpCard>("bg_popup_pause", 159);
  card_->addHeading("paused", 6);
  addMainRow();
  addSettingsRow();
  hide();
}

void PopUpPAUSE::addMainRow() {
  // Makes the callback of a button that leaves the level: the pause is cleaned up first, then the
  // exit runs. `exit` is a plain function pointer, so the lambdas passed in cannot capture
  // anything. The callback holds its own copy of it and outlives this helper.
  const auto leaveBy = [this](void (*exit)(GameState&)) {
    return [this, exit] {
      playSound("button_click1");
      level_.cleanPaused();
      exit(level_);
    };
  };
  card_->addButton("btn_replay", MAIN_ROW_SPACING, MAIN_ROW_Y, MARGIN,
                   leaveBy([](GameState& level) { restartLevel(level); }));
  // Only the picture depends on the level, and it is chosen once, here. The press calls the same
  // `goToMenu` either way.
  card_->addButton(hasLevelSelection(level_) ? "btn_level_select" : "btn_menu", -MAIN_ROW_SPACING, MAIN_ROW_Y,
                   MARGIN, leaveBy([](GameState& level) { level.goToMenu(); }));
  card_->addButton("btn_play", 0, MAIN_ROW_Y - 10, -10, [this] { resume(); });
}

void PopUpPAUSE::addSettingsRow() {
  // The places are cut to whole numbers and then spread by one more each. With the middle at 100
  // the buttons stand at 36, 79, 123 and 167.
  const double middle = card_->middleX();
  btnControls_ = &addSetting("btn_controls_1", std::trunc(middle - 64), &PopUpPAUSE::swapLayout);
  btnScale_ = &addSetting("btn_scale", std::trunc(middle - 21.5) + 1, &PopUpPAUSE::nextControlSize);
  btnSound_ = &addSetting("btn_sound_on", std::trunc(middle + 21.5) + 2, &PopUpPAUSE::toggleSound);
  btnMusic_ = &addSetting("btn_music_on", std::trunc(middle + 64) + 3, &PopUpPAUSE::toggleMusic);

  const Rect face = btnScale_->localBounds();
  btnScale_->setTextBounds({SIZE_LABEL_INSET.x, SIZE_LABEL_INSET.y, face.width - SIZE_LABEL_INSET.x,
                            face.height - SIZE_LABEL_INSET.y});
  btnScale_->label.format = {.font = Constants::FONT_TEXT, .size = 22, .color = Constants::FONT_YELLOW};
  // Last, because it uses all four button pointers.
  showSettings();
}

ButtonJ& PopUpPAUSE::addSetting(std::string_view picture, double middleX, void (PopUpPAUSE::*change)()) {
  auto& button = card_->add<ButtonJ>(texture(picture), MARGIN, MARGIN);
  button.alignPivot();
  button.setScale(SETTINGS_SCALE);
  button.setPosition(middleX, SETTINGS_Y);
  // The change comes first, then every button of the row is redrawn from the settings as they now
  // are.
  button.onTriggered.add(*this, [this, change] {
    (this->*change)();
    showSettings();
  });
  return button;
}

void PopUpPAUSE::showSettings() {
  // This one shows the layout that a press would bring.
  btnControls_->setUpState(texture(fmt::format("btn_controls_{}", otherLayout())));
  // The stored size is an index from 0, so the first size reads "1".
  btnScale_->label.text = std::to_string(settings().controlScale + 1);
  btnSound_->setUpState(texture(isOn(settings().soundVolume) ? "btn_sound_on" : "btn_sound_off"));
  btnMusic_->setUpState(texture(isOn(settings().musicVolume) ? "btn_music_on" : "btn_music_off"));
}

void PopUpPAUSE::show(Seconds time, int player) {
  playerThatPaused_ = player;
  visible = true;
  // A pause left before its card came to rest holds nothing, whatever the level has come to since.
  card_->appear(time, [this] {
    if (visible) level_.holdStillWithPopUp();
  });
}

void PopUpPAUSE::pressBackWithKeyboard(int player) {
  // If player 1 paused, a back key from player 0 is ignored. `ANY_PLAYER` on either side matches
  // everyone.
  if (player == playerThatPaused_ || player == ANY_PLAYER || playerThatPaused_ == ANY_PLAYER) resume();
}

void PopUpPAUSE::resume() {
  playSound("button_click1");
  level_.unpause();
}

void PopUpPAUSE::swapLayout() {
  playSound("button_click2");
  // The setting is written before the HUD reads it, and the level hears of the change only once
  // the controls have moved.
  settings().controlSelected = otherLayout();
  level_.hud->reubicateControls();
  level_.stillChanged();
}

void PopUpPAUSE::nextControlSize() {
  playSound("button_click2");
  // After the last size comes the first again: with three sizes the index runs 0, 1, 2, 0.
  settings().controlScale =
      (settings().controlScale + 1) % static_cast<int>(Constants::CONTROL_SCALE_ARRAY.size());
  level_.hud->resizeControls();
  level_.stillChanged();
}

// The click comes after the change, so turning the sound off is silent.
void PopUpPAUSE::toggleSound() {
  Main::changeSound(isOn(settings().soundVolume) ? 0 : 1);
  playSound("button_click2");
}

void PopUpPAUSE::toggleMusic() {
  Main::changeMusic(isOn(settings().musicVolume) ? 0 : 1);
  playSound("button_click1");
}

}  // namespace game
