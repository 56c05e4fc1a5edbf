/*
 * Builds the head of a panel for either player from measures given for the first: a name has its
 * box moved, so that its text stays readable, while an icon is flipped by a negative scale. `pop`
 * and `flash` tween different objects, the icon and its silhouette, so they can run together.
 */
#include "game/GameElements/HUD/HUDIcon.h"

#include "game/Main.h"

namespace game {
namespace {

constexpr double POP_FROM_SCALE = 0.3;
constexpr Seconds FLASH_TIME = 0.7s;

}  // namespace

TextFormat panelNameFormat(int player, double size, Color color) {
  return {.font = Main::fontSpecialHud,
          .size = size,
          .color = color,
          .hAlign = player == 0 ? HAlign::left : HAlign::right,
          .vAlign = VAlign::top};
}

TextField& addPanelName(Sprite& panel, int player, Rect box, double size, Color color) {
  // A box from 16 to 76 becomes one from -76 to -16.
  if (player != 0) box.x = -box.right();
  return addText(panel, box, {}, panelNameFormat(player, size, color));
}

HUDIcon::HUDIcon(Juggler& clock, int player, std::string_view picture, std::string_view silhouette)
    : face(addCentred(*this, picture, {}, HALF_SIZE)),
      white(addCentred(*this, silhouette, {}, HALF_SIZE)),
      clock_(clock),
      mirror_(mirrorOf(player)) {
  scaleX = mirror_;
  white.alpha = 0;
}

Tween& HUDIcon::pop(Seconds duration) {
  // An unfinished pop would go on writing the same scales.
  clock_.removeTweens(*this);
  scaleX = POP_FROM_SCALE * mirror_;
  scaleY = POP_FROM_SCALE;
  return clock_.tween(*this, duration, Ease::easeOutElastic).to(scaleX, mirror_).to(scaleY, 1);
}

void HUDIcon::flash(Ease curve) {
  clock_.removeTweens(white);
  white.alpha = 1;
  clock_.tween(white, FLASH_TIME, curve).to(white.alpha, 0);
}

}  // namespace game
