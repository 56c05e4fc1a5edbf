/*
 * Lays out the level grid of one world and starts the level that is tapped or confirmed. The
 * constructor fixes the world from GameData, and the board, title, cells and counters all follow
 * from it. While the grid is built, the last unlocked level is found too, as the default for the
 * confirm key. Taps and the confirm key meet in goToLevel, which turns locked levels away.
 */
#include "game/States/NavigationStates/WorldState.h"

#include <algorithm>

#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"
#include "game/General/Utils.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/LoaderStates/Loaders.h"
#include "game/States/NavigationStates/Worlds/LevelCell.h"
#include "game/States/NavigationStates/Worlds/StarCounters.h"

namespace game {
namespace {

constexpr int COLUMNS = 5;
constexpr Vec2 CELL_STEP{92, 110};
// What the corner buttons take from the width that is left for the grid.
constexpr double SIDE_ROOM = 36;

struct Cable {
  int fromLevel;
  std::string_view picture;
  Vec2 offset;
};
// Offsets count from the centre of the cell that the cable leaves. Levels 5 and 10 have no entry,
// as each ends its row.
constexpr Cable CABLES[]{{1, "cable_03", {0, 14}}, {2, "cable_02", {18, 6}},   {3, "cable_03", {0, 4}},
                         {4, "cable_01", {0, 14}}, {6, "cable_01", {-10, 14}}, {7, "cable_03", {0, 14}},
                         {8, "cable_02", {18, 6}}, {9, "cable_04", {0, 10}}};

World shownWorld() { return Main::getWorldNameFromNumber(GameData::getInstance().worldToDisplay); }

// Each arcade world has a board of its own behind its grid, drawn from its scenery.
std::string boardOf(World world) {
  return Utils::isInArray(ARCADE_WORLDS, world) ? fmt::format("level_board_{}", world) : "menu_bg";
}

// The origin is level 1. Level 7 gives 6 / 5, so row 1 and column 1, which is {92, 110}.
Vec2 placeOf(int level) {
  const auto [row, column] = std::div(level - 1, COLUMNS);
  return {column * CELL_STEP.x, row * CELL_STEP.y};
}

}  // namespace

// The base needs its board before world_ is set, so shownWorld() is asked again here.
WorldState::WorldState(BackClass back, int selectedLevel)
    : NavigationState(ScreenId::WorldState, boardOf(shownWorld()), back),
      world_(shownWorld()),
      selectedLevel_(selectedLevel) {}

void WorldState::createMenuSpecificObjects(Sprite& root) {
  GAnalyticsManager::getInstance().trackScreen(fmt::format("World_{}", world_));
  title->text = Main::getWorldFakeNameFromNumber(numberOf(world_));
  createWorld(root);
  stars_ = &spriteMenuThings.add<StarCounters>();
  stars_->showWorld(world_);
}

void WorldState::createWorld(Sprite& root) {
  auto& grid = root.add<Sprite>();
  // The cables go in before the cells, so that the tiles cover their ends.
  for (const Cable& cable : CABLES) {
    grid.add<Image>(texture(cable.picture)).setPosition(placeOf(cable.fromLevel) + cable.offset);
  }

  int lastUnlocked = 1;
  for (int level = 1; level <= Constants::CANT_LEVELS_PER_WORLD; ++level) {
    addCell(grid, level);
    // Ends as the highest unlocked level, or stays 1 if none is.
    if (GameData::getInstance().isLevelUnlocked(world_, level)) lastUnlocked = level;
  }
  // A level given by the caller is kept even if it is locked; goToLevel then ignores the confirm
  // key.
  if (selectedLevel_ == LAST_UNLOCKED) selectedLevel_ = lastUnlocked;

  // The grid shrinks on a narrow screen, but never grows beyond its own size.
  const double scale = std::min(1.0, (Main::SCREEN_WIDTH - 2 * SIDE_ROOM) / Constants::STAGE_WIDTH);
  MenuKit::center(grid, Main::SCREEN_CENTER + Vec2{0, 8}, scale);
}

void WorldState::addCell(Sprite& grid, int level) {
  auto& cell = grid.add<LevelCell>(world_, level);
  cell.name = fmt::format("level_{}", level);
  cell.setPosition(placeOf(level));
  cell.onTouch.add(*this, [this, level](const Touch& touch) {
    if (touch.isTap()) goToLevel(level);
  });
}

void WorldState::updateRelativeObjects() {
  NavigationState::updateRelativeObjects();
  stars_->hangUnder(*barTitle);
}

void WorldState::updateLang() {
  NavigationState::updateLang();
  title->text = Main::getWorldFakeNameFromNumber(numberOf(world_));
}

void WorldState::pressEnterWithKeyboard() {
  if (!isCovered()) goToLevel(selectedLevel_);
}

void WorldState::goToLevel(int level) {
  // Checked before the click and the music, so a locked level leaves both as they were.
  if (!GameData::getInstance().isLevelUnlocked(world_, level)) return;
  MenuKit::playClick();
  MenuKit::stopMenuMusic();
  Main::open<LoaderGameState>(world_, level);
}

}  // namespace game
