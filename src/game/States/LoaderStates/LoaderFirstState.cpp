/*
 * Opens SplashState once two separate events have both happened, in either order. goToState()
 * marks the load as done, and a one-second timer or jumpVideo() marks the disclaimer as over.
 * update() looks at both flags after the base has had its turn, so a fast load waits for the
 * reader and a slow one keeps the text up.
 */
#include "game/States/LoaderStates/LoaderFirstState.h"

#include "engine/display/TextField.h"
#include "game/General/LoadingBar.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/States/LoaderStates/Openings.h"
#include "game/States/SplashState.h"
#include "game/States/StartUp.h"

namespace game {

void LoaderFirstState::initialize() {
  constexpr Seconds READING_TIME = 1s;
  LoaderState::initialize();
  Main::getInstance().juggler.delayCall(*this, READING_TIME, [this] { disclaimerEnded_ = true; });
  loadAssets();
}

void LoaderFirstState::addThings() {
  constexpr double HEAD_START = 30;  // The line is never quite empty.
  Sprite& scene = layer(0);
  // The solid piece and the bar share the width: the bar starts where the 30 units end and is that
  // much shorter.
  scene.add<Quad>(HEAD_START, LoadingBar::HEIGHT).setPosition(Main::SCREEN_LEFT, Main::SCREEN_TOP);
  loadingBar = &scene.add<LoadingBar>(Main::SCREEN_WIDTH - HEAD_START, WHITE);
  loadingBar->setPosition(Main::SCREEN_LEFT + HEAD_START, Main::SCREEN_TOP);

  auto& disclaimer = scene.add<TextField>(400, 320, Traduction::getTrad("disclaimer"),
                                          TextFormat{.font = Main::fontTitle, .size = 24, .leading = 15});
  disclaimer.alignPivot();
  disclaimer.setPosition(Main::SCREEN_CENTER);
}

AssetSet LoaderFirstState::assetsToLoad() const {
  AssetSet set = menuSet();
  set.insert(set.begin(), audioFolder());
  return set;
}

void LoaderFirstState::goToState() {
  StartUp::finish();
  assetsLoaded_ = true;
}

void LoaderFirstState::prepareOpening() { prepareMenuOpening(true); }

void LoaderFirstState::update(Seconds timeDelta) {
  LoaderState::update(timeDelta);
  if (assetsLoaded_ && disclaimerEnded_) Main::open<SplashState>();
}

void LoaderFirstState::jumpVideo() {
  // The old value decides on the click, so a press after the timer, or a second one, is silent.
  if (!std::exchange(disclaimerEnded_, true)) Main::playSound("button_click1");
}

}  // namespace game
