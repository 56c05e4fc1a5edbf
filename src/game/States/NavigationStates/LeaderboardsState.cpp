/*
 * Lays out a column of six icon buttons, one per board, beside a pair of ranking columns for each
 * board. The twelve ranking columns are created together and stacked in the same two places, and
 * showBoard switches between boards purely by visibility. The index of a board carries both
 * choices: its remainder by 3 is the difficulty, and 3 or more means two heroes.
 */
#include "game/States/NavigationStates/LeaderboardsState.h"

#include <numbers>

#include "engine/display/AnimationSequence.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/NameTables.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double BAND_TOP = 50;
constexpr double ICON_SCALE = 0.54;
constexpr double ICON_GAP = 36;
constexpr double GROUP_GAP = 22;
constexpr double FIRST_ICON_Y = 112;
constexpr double COLUMN_X = 34;  // From the left edge of the screen.
constexpr double MARK_SCALE = 0.78;
constexpr double TABLE_TOP = 104;
constexpr double TABLE_GAP = 30;

}  // namespace

using namespace MenuKit;

void LeaderboardsState::createMenuSpecificObjects(Sprite& root) {
  GAnalyticsManager::getInstance().trackScreen("Leaderboards");
  title->text = Traduction::getTrad("leaderboards");

  Image& band = addImage(root, "section_bg", Main::SCREEN_CENTER);
  band.setWidth(Main::SCREEN_WIDTH);
  band.scaleY = -1;
  band.y = Main::SCREEN_TOP + BAND_TOP + band.height() / 2;
  addText(root, {400, 40}, band.position(),
          {.font = Main::fontText, .size = 17, .color = Constants::FONT_YELLOW});

  const double x = Main::SCREEN_LEFT + COLUMN_X;
  std::array<double, BOARDS> iconY{};
  for (int board = 0; board < BOARDS; ++board) {
    // The extra gap parts the boards for two heroes from those for one: board 2 stands at 112 + 72
    // = 184 below the top of the screen, board 3 at 112 + 108 + 22 = 242.
    iconY.at(board) = Main::SCREEN_TOP + FIRST_ICON_Y + board * ICON_GAP + (board >= 3 ? GROUP_GAP : 0);
    const Difficulty difficulty = NameTables::getDifficultyFromNumber(board % 3);
    Button& button =
        addButton(root, fmt::format("select_level_icon_{}", difficulty), {x, iconY.at(board)}, ICON_SCALE);
    button.onTriggered.add(*this, [this, board] { selectBoard(board); });
  }
  // Each label is turned a quarter to read upwards along its three icons, so its width of 3 * 36 =
  // 108 becomes its height on the screen. It is centred on the middle icon, board 1 or 4.
  for (const int group : {0, 1}) {
    TextField& label =
        addText(root, {3 * ICON_GAP, 16}, {x - 22, iconY.at(3 * group + 1)},
                {.font = Main::fontText, .size = 9, .color = Constants::FONT_GREEN, .shrinkToFit = true},
                Traduction::getTrad(group == 0 ? "singleplayer" : "cooperative"));
    label.rotation = -std::numbers::pi / 2;
  }
  auto& mark = root.add<AnimationSequence>(globalJuggler(), atlas("pyjamas"), "estrella_calavera", true);
  center(mark, {x + 32, iconY.at(0)}, MARK_SCALE);
  mark.touchable = false;

  const double tableLeft = x + 44;
  const double room = Main::SCREEN_RIGHT - tableLeft;
  // Centres the pair of columns and the gap between them in the room right of the icons.
  const double left = tableLeft + (room - 2 * LeaderboardRank::WIDTH - TABLE_GAP) / 2;
  for (int board = 0; board < BOARDS; ++board) {
    for (const int kind : {0, 1}) {
      auto& column = root.add<LeaderboardRank>(kind == 0 ? "time" : "score");
      column.setPosition(left + kind * (LeaderboardRank::WIDTH + TABLE_GAP), Main::SCREEN_TOP + TABLE_TOP);
      columns_.at(board).at(kind) = &column;
    }
  }
  showBoard(0);
}

void LeaderboardsState::showBoard(int board) {
  for (int index = 0; index < BOARDS; ++index) {
    for (LeaderboardRank* column : columns_.at(index)) column->visible = index == board;
  }
}

// Marks the hidden columns as well, so the state holds whichever board is shown.
void LeaderboardsState::setNotAvailable() {
  for (auto& board : columns_) {
    for (LeaderboardRank* column : board) column->setNotAvailable();
  }
}

}  // namespace game
