/*
 * Shows the logo while the fonts load, and opens the loader once both are done.
 */
#include "game/States/CorvelState.h"

#include "engine/display/Quad.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/States/LoaderStates/LoaderFirstState.h"
#include "game/States/StartUp.h"

namespace game {

void CorvelState::initialize() {
  constexpr Color STUDIO_BLUE = 0x5152F0;
  // Comes first, since the font loading below uses GameData.
  StartUp::startDataAndServices();

  const Rect screen = Main::getInstance().stage.visibleArea();
  layer(0).add<Quad>(screen.width, screen.height, STUDIO_BLUE).setPosition(screen.x, screen.y);
  showCard("corvel_bg", {.fade = 0.6s, .hold = 2s});

  AssetManager& fonts = GameData::getInstance().fontsManager;
  fonts.enqueue(fontsFolder());
  fonts.loadQueue(Main::getInstance().juggler, *this, [this](double ratio) {
    // Called with progress too; fonts are registered only at the full ratio.
    if (ratio < 1) return;
    StartUp::registerFonts();
    fontsLoaded_ = true;
  });
}

void CorvelState::update(Seconds timeDelta) {
  State::update(timeDelta);
  // Either may finish first, so both are tested at every step.
  if (infoFinished && fontsLoaded_) Main::open<LoaderFirstState>();
}

}  // namespace game
