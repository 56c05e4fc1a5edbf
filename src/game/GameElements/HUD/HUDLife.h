// A player's face, name and hearts. Its origin is the middle of the face.
#pragma once

#include <array>

#include "game/Constants.h"
#include "game/GameElements/HUD/HUDIcon.h"

namespace game {

class LifeHeart;

// It shows one heart more than the player's count, which is 0 on the last heart and -1 when dead.
class HUDLife : public Sprite {
 public:
  HUDLife(Juggler& clock, int player, int health, bool showData);

  // Of the player's name, at `pixelsPerUnit`.
  [[nodiscard]] static std::vector<GlyphCache::Wanted> nameGlyphs(int player, double pixelsPerUnit);

  void setHealth(int value, bool hurt);

 private:
  enum class Face { calm, hurt, glad };

  [[nodiscard]] std::string pictureOf(Face face) const;

  int player_;
  HUDIcon& icon_;
  std::array<LifeHeart*, Constants::MAX_HEALTH + 1> hearts_{};
};

}  // namespace game
