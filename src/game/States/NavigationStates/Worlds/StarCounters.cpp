/*
 * Shows two star counts side by side. The game's total is written once, on construction, while the
 * world's count stays blank until showWorld fills it, and can be changed again.
 */
#include "game/States/NavigationStates/Worlds/StarCounters.h"

#include "game/Constants.h"
#include "game/General/GameData.h"
#include "game/States/MenuKit.h"

namespace game {

using namespace Constants;
using namespace MenuKit;

StarCounters::StarCounters() {
  constexpr Vec2 SIZE{120, 40};
  const TextFormat format{.font = FONT_TEXT, .size = 8, .color = FONT_GREEN};
  addImage(*this, "bg_stars");
  addImage(*this, "select_star_on", {}, 0.18);
  txtGameStars = &addText(*this, SIZE, {-40, -0.7}, format);
  addText(*this, SIZE, {40, -0.7}, format,
          fmt::format("{} / {}", GameData::getInstance().totalStars(), CANT_STARS_TOTAL));
}

void StarCounters::hangUnder(const DisplayObject& titleBar) {
  // Reads the bar's bounds as they are now, so it must be called again whenever the bar moves.
  setPosition(titleBar.x, titleBar.bounds().bottom() + 4.5);
}

void StarCounters::showWorld(World world) {
  const GameData& data = GameData::getInstance();
  // An unlocked first level stands for an open world.
  if (data.isLevelUnlocked(world, 1)) {
    const int most = isArcade(world) ? CANT_STARS_PER_WORLD : CANT_STARS_PER_SPECIAL_WORLD;
    txtGameStars->text = fmt::format("{} / {}", data.getWorldStars(world), most);
  } else {
    txtGameStars->text = isArcade(world) ? "?? / ??" : "? / ?";
  }
}

}  // namespace game
