// The player's coins in the HUD. The number catches up with the saved total each time that a coin lands.
#pragma once

#include <vector>

#include "engine/core/Juggler.h"
#include "engine/display/GlyphCache.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class FxCoinEarned;

class CoinCounter : public Sprite {
 public:
  CoinCounter(Juggler& clock, Vec2 topRight);

  // Of every digit that it may show, at `pixelsPerUnit`.
  [[nodiscard]] static std::vector<GlyphCache::Wanted> digitGlyphs(double pixelsPerUnit);

  void fly(Vec2 from);

 private:
  Juggler& clock_;
  FxCoinEarned* fxCoinEarned_;
};

}  // namespace game
