// The main menu's side of the option pages of the computer version.
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuPopUps/PopUpALERT.h"
#include "game/States/MenuPopUps/PopUpCONTROLS.h"
#include "game/States/MenuPopUps/PopUpDIFFICULTY.h"
#include "game/States/MenuPopUps/PopUpMODE.h"
#include "game/States/MenuPopUps/PopUpRESOLUTION.h"
#include "game/States/MenuPopUps/PopUpSETTINGS.h"
#include "game/States/NavigationStates/MenuState.h"

namespace game {
namespace {

constexpr Seconds PAGE_FADE_DELAY = 0.49s;
constexpr Seconds PAGE_FADE = 0.7s;

// The desktop pages are created only when desktop_.built is set, so a null pointer counts as a
// page that is not showing.
template <class Page>
bool shows(const Page* page) {
  return page && page->showing();
}

}  // namespace

void MenuState::createDesktopPopUps(Sprite& root) {
  for (const bool story : {true, false}) {
    PopUpMODE& mode = root.add<PopUpMODE>(story);
    mode.onHide.add(*this, [this] { showMenuThings(); });
    mode.onSelected.add(*this, [this](int index) { onModeSelected(index); });
    (story ? popUpMode : popUpModeSurv) = &mode;
  }
  popUpSettings = &root.add<PopUpSETTINGS>();
  popUpControls = &root.add<PopUpCONTROLS>();
  popUpResolution = &root.add<PopUpRESOLUTION>();
}

void MenuState::showPopUpSettings() {
  if (!popUpSettings) return;
  // Either flag means that the menu was restarted with an option page open: the settings return at
  // the row handed to restartMenu and fade in, from 0.49s to 1.19s. Otherwise they start at row 0.
  const bool reopened = desktop_.settings || desktop_.resolution;
  popUpSettings->show(1s, reopened ? desktop_.row : 0);
  if (!reopened) return;
  popUpSettings->alpha = 0;
  globalJuggler().tween(*popUpSettings, PAGE_FADE).delay(PAGE_FADE_DELAY).to(popUpSettings->alpha, 1);
}

void MenuState::showPopUpControls() {
  if (popUpControls) popUpControls->show();
}

void MenuState::showPopUpResolution() {
  if (popUpResolution) popUpResolution->show(true);
}

void MenuState::showPopUpResetData() { popUpResetData->show("popup_reset_data", true); }

void MenuState::showPopUpMode() {
  spriteMenuThings.visible = false;
  if (popUpMode) popUpMode->show();
}

void MenuState::showPopUpModeSurv() {
  spriteMenuThings.visible = false;
  if (popUpModeSurv) popUpModeSurv->show();
}

void MenuState::onModeSelected(int index) {
  gameModeSelected_ = index;
  // Index 0 means one player, every other index two.
  Main::cantPlayers = index == 0 ? 1 : 2;
  showPopUpDifficulty();
}

// Replaces the menu by a new one of the same screen. The built flag is carried over so that the
// new menu creates its desktop pages again, and createPopUps acts on the rest: restartMenu(true,
// false, 3) comes back with the settings open at row 3.
void MenuState::restartMenu(bool settings, bool resolution, int row) {
  GameData::getInstance().saveSteamCloudData();
  openScreen(
      id, {.backClass = id,
           .desktop = {.built = desktop_.built, .settings = settings, .resolution = resolution, .row = row}});
}

// Offers the key to the page in front and tells whether one took it. Resolution is asked before
// settings because it can open over that page while it is still showing; the true returned for
// left and right keeps those keys from going further.
bool MenuState::keyToDesktopPage(PageKey key) {
  if (shows(popUpResolution)) {
    if (key == PageKey::up) popUpResolution->pressUpWithKeyboard();
    if (key == PageKey::down) popUpResolution->pressDownWithKeyboard();
    if (key == PageKey::enter) popUpResolution->pressEnterWithKeyboard();
    return true;  // It swallows left and right.
  }
  const auto send = [key](auto& page) {
    switch (key) {
      case PageKey::up: return page.pressUpWithKeyboard();
      case PageKey::down: return page.pressDownWithKeyboard();
      case PageKey::right: return page.pressRightWithKeyboard();
      case PageKey::left: return page.pressLeftWithKeyboard();
      case PageKey::enter: return page.pressEnterWithKeyboard();
    }
  };
  if (shows(popUpControls)) {
    send(*popUpControls);
    return true;
  }
  if (shows(popUpSettings)) {
    send(*popUpSettings);
    return true;
  }
  return false;
}

void MenuState::pressUpWithKeyboard() {
  // Both alerts are read without a null test, so createPopUps must have run by the time touches
  // are on. While either alert is up, the key does nothing here.
  if (!touchable() || popUpSalir_->showing() || popUpResetData->showing()) return;
  keyToDesktopPage(PageKey::up);
}

void MenuState::pressDownWithKeyboard() {
  if (!touchable() || popUpSalir_->showing() || popUpResetData->showing()) return;
  keyToDesktopPage(PageKey::down);
}

void MenuState::pressRightWithKeyboard() {
  if (!touchable() || popUpSalir_->showing() || popUpResetData->showing()) return;
  // Left and right, unlike up and down, go on to the mode pages when no option page took the key.
  if (keyToDesktopPage(PageKey::right)) return;
  if (shows(popUpMode)) return popUpMode->pressRightWithKeyboard();
  if (shows(popUpModeSurv)) popUpModeSurv->pressRightWithKeyboard();
}

void MenuState::pressLeftWithKeyboard() {
  if (!touchable() || popUpSalir_->showing() || popUpResetData->showing()) return;
  if (keyToDesktopPage(PageKey::left)) return;
  if (shows(popUpMode)) return popUpMode->pressLeftWithKeyboard();
  if (shows(popUpModeSurv)) popUpModeSurv->pressLeftWithKeyboard();
}

}  // namespace game
