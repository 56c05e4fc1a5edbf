/*
 * Shows words that rise from a spot, hold for a while and then fade out. FxScore and FxPowerUp
 * choose the words, colour and height and pass them to show(), which restarts the fade; update()
 * does the rest for both.
 */
#include "game/GameElements/Fxs/FloatingTexts.h"

#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using namespace Constants;

constexpr double RISE = perFrame(1.5);
constexpr int TIME_TO_ALPHA = frames(9);
constexpr Color RED = 0xFF0000;

}  // namespace

FloatingText::FloatingText(double boxWidth, const std::string& font, double fade)
    : txt_(boxWidth, 14, "", {.font = font, .size = FONT_SIZE_HUD_L, .vAlign = VAlign::top}), fade_(fade) {
  txt_.alignPivot();
  view.addChild(txt_);
}

void FloatingText::show(Vec2 at, std::string words, Color color) {
  placeOnPixel(at);
  txt_.text = std::move(words);
  txt_.format.color = color;
  // Both are put back so that a text shown again starts opaque and with its full hold.
  view.alpha = 1;
  contToAlpha_ = 0;
}

void FloatingText::update(Seconds /*timeDelta*/) {
  y -= RISE;
  if (++contToAlpha_ <= TIME_TO_ALPHA) return;
  // The fade counts only the frames past the hold. At 0.05 a power-up's name takes twice as long
  // to vanish as a score at 0.1.
  view.alpha = 1 - (contToAlpha_ - TIME_TO_ALPHA) * perFrame(fade_);
  kill = view.alpha <= 0;
}

FxScore::FxScore(GameState& /*level*/) : FloatingText(60, FONT_TEXT, 0.1) {}

void FxScore::initialize(const Params& params) {
  // A score of 0 is shown too, in red.
  show(params.at - Vec2{0, 16}, std::to_string(params.score), params.score == 0 ? RED : WHITE);
}

FxPowerUp::FxPowerUp(GameState& /*level*/) : FloatingText(160, Main::fontText, 0.05) {}

void FxPowerUp::initialize(const Params& params) {
  const Vec2 above = params.at - Vec2{0, 26};
  name = params.id;
  if (name == "fx_clover") {
    const int clovers = GameData::getInstance().cloversPicked();
    // Only exactly one clover takes the singular; 0 takes the plural.
    const std::string word = Traduction::getTrad(clovers == 1 ? "fx_clover" : "fx_clover_plural");
    return show(above, fmt::format("{} {}", clovers, word), FONT_GREEN);
  }
  // The id doubles as the key of the translation.
  show(above, Traduction::getTrad(name), name == "fx_coin" || name == "fx_bag" ? FONT_ORANGE : FONT_YELLOW);
}

}  // namespace game
