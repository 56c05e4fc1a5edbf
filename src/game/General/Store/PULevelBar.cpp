/*
 * Shows a level by picking one picture per level, with a caption that reads "LVL 3" for level 3
 * and "MAX" at the highest.
 */
#include "game/General/Store/PULevelBar.h"

#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {

PULevelBar::PULevelBar(int level)
    : imgBar_(add<Image>()),
      txtLvl_(MenuKit::addText(*this, {50, 20}, {55, 34},
                               {.font = Main::fontText, .size = 12, .color = Constants::FONT_GREEN})) {
  updateLevel(level);
  // Must follow updateLevel(), which has just written "MAX" for a full bar.
  if (level == Constants::MAX_UPGRADE_LEVEL) txtLvl_.text.clear();
}

void PULevelBar::updateLevel(int level) {
  imgBar_.texture = texture(fmt::format("bar_upgrade_{}", level));
  txtLvl_.text = level == Constants::MAX_UPGRADE_LEVEL ? "MAX" : fmt::format("LVL {}", level);
}

}  // namespace game
