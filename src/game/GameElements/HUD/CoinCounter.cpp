/*
 * Shows the saved coin total beside a holder picture and sends flying coins to it. A landing makes
 * the text read the total again from GameData, so nothing is counted here.
 */
#include "game/GameElements/HUD/CoinCounter.h"

#include "game/Constants.h"
#include "game/GameElements/Fxs/FxCoinEarned.h"
#include "game/GameElements/HUD/Placing.h"
#include "game/General/GameData.h"
#include "game/General/Utils.h"

namespace game {
namespace {

constexpr Vec2 TEXT_SIZE{60, 12};
constexpr Vec2 HOLDER_FROM_TEXT{-6.5, 5.4};
constexpr double HOLDER_SCALE = 0.3333;
constexpr double LANDING_INSET = 12;

std::string savedCoins() {
  return Utils::addLeadingZero(GameData::getInstance().coins(), Constants::COINS_DIGITS);
}

TextFormat textFormat() {
  return {.font = Constants::FONT_TITLE, .size = Constants::FONT_SIZE_HUD_L, .vAlign = VAlign::top};
}

}  // namespace

// Uses the same format and box size as the constructor's text, so that the glyphs match those it
// will draw.
std::vector<GlyphCache::Wanted> CoinCounter::digitGlyphs(double pixelsPerUnit) {
  return TextField::glyphsOf(DIGITS, textFormat(), TEXT_SIZE, pixelsPerUnit);
}

CoinCounter::CoinCounter(Juggler& clock, Vec2 topRight) : clock_(clock) {
  // The box is placed by the middle of its top: a right edge at 400 puts that middle at 370.
  const Vec2 top{topRight.x - TEXT_SIZE.x / 2, topRight.y};
  const Image& holder = addCentred(*this, "coin_hud_container", top + HOLDER_FROM_TEXT, HOLDER_SCALE);
  TextField& txtCoins = addText(*this, boxBelow(top, TEXT_SIZE.x, TEXT_SIZE.y), savedCoins(), textFormat());
  // Added last, so that the coins fly over the number.
  fxCoinEarned_ = &add<FxCoinEarned>(Vec2{holder.bounds().x + LANDING_INSET, holder.y});
  fxCoinEarned_->onEnded.add(txtCoins, [&txtCoins] { txtCoins.text = savedCoins(); });
}

void CoinCounter::fly(Vec2 from) { fxCoinEarned_->animate(clock_, from); }

}  // namespace game
