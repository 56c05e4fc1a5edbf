/*
 * Builds a button from the coins icon and lays two translated lines under its middle, each shrunk
 * to fit its own box.
 */
#include "game/GameElements/PopUps/SignGoToUpgrade.h"

#include "game/GameElements/HUD/Placing.h"
#include "game/General/Traduction.h"
#include "game/Main.h"

namespace game {

SignGoToUpgrade::SignGoToUpgrade() : Button(texture("enough_coins_icon")) {
  // Comes before the lines, because addLine places their boxes from pivotX and pivotY.
  alignPivot();
  const auto addLine = [this](std::string_view key, double belowMiddle, Vec2 size, Color color) {
    addText(
        overlay, boxAround({pivotX, pivotY + belowMiddle}, size.x, size.y), Traduction::getTrad(key),
        {.font = Main::fontText, .size = Constants::FONT_SIZE_TEXT_XS, .color = color, .shrinkToFit = true});
  };
  addLine("you_can_upgrade", 62, {90, 25}, Constants::FONT_WHITE);
  addLine("go_to_the_shop", 78, {80, 10}, Constants::FONT_YELLOW);
}

}  // namespace game
