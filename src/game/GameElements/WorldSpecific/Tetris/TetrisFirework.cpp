/*
 * Alternates between a hidden wait of up to a second and one burst. The end of a burst calls
 * reset(), which hides the clip, draws a new look and place, and books the next burst.
 */
#include "game/GameElements/WorldSpecific/Tetris/TetrisFirework.h"

#include <array>

#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr std::array<Color, 9> TINTS{0xFFFFFF, 0xABD0FF, 0xE0ABFF, 0xFFFAAB, 0xB0ABFF,
                                     0xFFD470, 0xAEFF00, 0xFF81C7, 0x7FF3FF};
constexpr Rect SKY{72, 50, 336, 120};

}  // namespace

TetrisFirework::TetrisFirework(GameState& level, std::string_view sheet)
    : GameObject("firework", Constants::PLATFORM_Z),
      level_(level),
      anim_(view.add<ActorAnimation>(sheet, "fireworks")) {
  anim_.smoothing = false;
  anim_.onAnimationComplete.add(*this, [this](std::string_view) { reset(); });
  reset();
}

void TetrisFirework::reset() {
  visible = false;
  anim_.stop();
  anim_.setScale(rng().between(0.8, 1.3));
  anim_.color = TINTS.at(rng().below(TINTS.size()));
  x = SKY.x + rng().next() * (SKY.width - anim_.width() / 2);
  y = SKY.y + rng().next() * (SKY.height - anim_.height() / 2);
  // The constructor goes through reset() too, so even the first burst waits, and fireworks made
  // together do not start in step.
  level_.gameJuggler.delayCall(*this, rng().next() * 1s, [this] {
    visible = true;
    anim_.play("fireworks");
  });
}

}  // namespace game
