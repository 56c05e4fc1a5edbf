// What the pop-ups of a level are made of: a dark backdrop, and a card that springs up in front of it.
#pragma once

#include <vector>

#include "engine/core/Tween.h"
#include "engine/display/GlyphCache.h"
#include "game/GameElements/HUD/Placing.h"
#include "game/General/ButtonJ.h"

namespace game {

// It darkens the whole screen and takes no touches.
void addBackdrop(Sprite& popUp, double darkness = 0.7);

// Its own coordinates start at the top left of its picture; its position is that of the picture's middle.
class PopUpCard : public Sprite {
 public:
  static constexpr Seconds APPEAR_TIME = 1s;

  PopUpCard(std::string_view picture, double middleY);

  // With no time it is there at once.
  void appear(Seconds time = APPEAR_TIME, Callback onAppeared = {});
  // The glyphs of its texts as the frames of its appearance draw them, in the window's pixels: the first
  // frame, one to a few steps into it, at their own sizes, the frames while it springs at the sizes that
  // serve while a scale changes, and those once it rests at their own again. For a card built before it
  // appears to ask ahead (see Engine::prepareGlyphs).
  [[nodiscard]] std::vector<GlyphCache::Wanted> glyphsAsItAppears() const;

  [[nodiscard]] double middleX() const { return pivotX; }

  // Across the top of the card.
  void addHeading(std::string_view key, double top);
  // `offset` is from the middle of the card to that of the button.
  ButtonJ& addButton(std::string_view picture, double offset, double top, int margin, Callback onTriggered);

 private:
  Owner appearing_;
};

}  // namespace game
