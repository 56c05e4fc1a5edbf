/*
 * Lays out the whole life of a card in advance, as two delayed tweens of the view's opacity, the
 * second of which reports the end through infoFinished.
 */
#include "game/States/TitleCardState.h"

#include "engine/display/Image.h"
#include "game/General/EmbeddedFiles.h"
#include "game/Main.h"

namespace game {

void TitleCardState::showCard(std::string_view picture, Timing timing) {
  constexpr Seconds FIRST_DELAY = 0.1s;
  Main::getInstance().stage.color = BLACK;
  view().touchable = false;
  view().alpha = 0;

  auto& card = layer(0).add<Image>(embeddedAtlas("tobrino_spritesheet_startup").getTexture(picture));
  card.alignPivot();
  card.setPosition(Main::SCREEN_CENTER);
  // It shows after the first delay, in which it is decoded.
  Main::getInstance().prepare({card.texture});

  Juggler& clock = Main::getInstance().juggler;
  clock.tween(*this, timing.fade, Ease::easeIn).to(view().alpha, 1).delay(FIRST_DELAY);
  // With a fade of 0.4 s and a hold of 1 s, the card is fully visible at 0.5 s, starts to fade at
  // 1.5 s and is finished at 1.9 s.
  clock.tween(*this, timing.fade, Ease::easeOut)
      .to(view().alpha, 0)
      .delay(FIRST_DELAY + timing.fade + timing.hold)
      .onComplete([this] { infoFinished = true; });
}

}  // namespace game
