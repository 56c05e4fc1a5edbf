/*
 * Scrolls one translated line from the right edge to beyond the left by a tween that repeats for
 * ever.
 */
#include "game/General/Watermark.h"

#include "engine/display/TextField.h"
#include "game/General/Traduction.h"
#include "game/Main.h"

namespace game {

Watermark::Watermark() {
  constexpr Seconds CROSSING_TIME = 30s;
  // Lets touches through to whatever lies beneath the text.
  touchable = false;
  auto& line = add<TextField>(Main::SCREEN_WIDTH, 18, Traduction::getTrad("watermark_test"),
                              TextFormat{.font = Main::fontText, .size = Constants::FONT_SIZE_TEXT_S});
  line.alpha = 0.6;
  // The field is as wide as the screen, so it starts and ends wholly out of sight.
  line.x = Main::SCREEN_WIDTH;
  Main::getInstance()
      .juggler.tween(line, CROSSING_TIME)
      .to(line.x, Main::SCREEN_LEFT - Main::SCREEN_WIDTH)
      .repeat(Tween::FOR_EVER);
}

}  // namespace game
