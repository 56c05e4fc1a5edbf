/*
 * Builds one level tile and keeps it rocking for as long as the cell lives. What the tile shows is
 * settled in the constructor from GameData, so a later change in the records needs a new cell.
 */
#include "game/States/NavigationStates/Worlds/LevelCell.h"

#include "game/Constants.h"
#include "game/General/GameData.h"
#include "game/General/Utils.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

using namespace Constants;
using namespace MenuKit;

constexpr double TILT = 0.05 * PI;
constexpr double SWING = 5;

bool isFinale(int level) { return level == CANT_LEVELS_PER_WORLD; }

std::string difficultyIcon(int wonAt, int level) {
  // A won level holds its difficulty plus one, so that 0 can mean not won: 1 gives the first
  // Difficulty.
  if (wonAt <= 0) return isFinale(level) ? "select_level_icon_norate_x" : "select_level_icon_norate";
  return fmt::format("select_level_icon_{}", static_cast<Difficulty>(wonAt - 1));
}

}  // namespace

LevelCell::LevelCell(World world, int level) {
  const bool unlocked = GameData::getInstance().isLevelUnlocked(world, level);
  const bool finale = isFinale(level);
  addChild(tile_);
  // The cell takes the touches over a fixed area, so the target neither rocks nor varies with the
  // tile's random size.
  tile_.touchable = false;
  addTouchArea(*this, {94, 100});

  tile_.rotation = rng().between(-TILT, TILT);
  tile_.setScale(finale ? 0.9 : rng().between(0.66, 0.79));
  const auto* look = finale ? "x" : rng().chance(0.5) ? "normal" : "flip";
  addButton(tile_, fmt::format("select_level_{}_{}", look, unlocked ? "on" : "off"), {0, -2}, 1);

  if (unlocked) {
    addRecords(world, level);
  } else {
    addImage(tile_, finale ? "level_lock_x" : "level_lock", {0, -2}, HALF);
  }
  // Odd and even levels start in opposite directions, so neighbours in a row swing against each
  // other.
  rock(level % 2 == 1 ? 1 : -1);
}

void LevelCell::addRecords(World world, int level) {
  constexpr double STARS_Y = 9;
  const GameData& data = GameData::getInstance();
  addText(tile_, {60, 40}, {0, -19}, {.font = FONT_TEXT, .size = 30, .color = FONT_YELLOW},
          isFinale(level) ? "X" : std::to_string(level));
  for (int star = 0; star < 3; ++star) {
    const bool earned = star < data.getLevelStars(world, level);
    // The three stars sit at x -18, 0 and 18.
    addImage(tile_, earned ? "select_star_on" : "select_star_off", {(star - 1) * 18.0, STARS_Y}, 0.2);
  }
  addText(tile_, {44, 12}, {0, 26},
          {.font = FONT_TEXT, .size = 10, .color = FONT_YELLOW, .shrinkToFit = true},
          Utils::addLeadingZero(data.getLevelScore(world, level), SCORE_DIGITS));
  addImage(tile_, difficultyIcon(data.getLevelDifficulty(world, level), level), {41, STARS_Y + 6}, HALF);
}

// Height goes to a fixed end, 5 or -5, but rotation is relative: it gains TILT on one swing and
// loses it on the next, so the random tilt of the start is kept.
void LevelCell::rock(int way) {
  globalJuggler()
      .tween(tile_, 3s, Ease::easeInOut)
      .to(tile_.y, way * SWING)
      .to(tile_.rotation, tile_.rotation + way * TILT)
      .onComplete([this, way] { rock(-way); });
}

}  // namespace game
