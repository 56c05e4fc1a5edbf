#include "game/States/SplashState.h"

#include "game/States/Screens.h"

namespace game {

void SplashState::initialize() { showCard("present_bg", {.fade = 0.4s, .hold = 1s}); }

void SplashState::update(Seconds timeDelta) {
  State::update(timeDelta);
  if (infoFinished) openScreen(ScreenId::MenuState);
}

}  // namespace game
