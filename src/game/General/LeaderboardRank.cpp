/*
 * Lays out the whole board in its constructor: a panel, two headers, ten numbered rows, and below
 * them a label and a row for the player's own place. Each row starts with a loading text and a
 * zero value. addRow() returns pointers to these two cells, which belong to the sprite's children,
 * and the board keeps them by row.
 */
#include "game/General/LeaderboardRank.h"

#include "engine/display/Image.h"
#include "game/General/Traduction.h"
#include "game/General/Utils.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

constexpr double HEADER_Y = 0;
constexpr double FIRST_ROW_Y = 20;
constexpr double ROW_GAP = 19;
constexpr double PLAYER_GAP = 15;
constexpr double POSITION_WIDTH = 34;
constexpr double VALUE_WIDTH = 50;
constexpr double ROW_HEIGHT = 14;
constexpr Vec2 PANEL_AT{-10, -12};

TextField& addCell(Sprite& parent, double left, double width, double y, TextFormat format, std::string text) {
  TextField& cell = MenuKit::addText(parent, {width, ROW_HEIGHT}, {}, std::move(format), std::move(text));
  // With the pivot at the left centre, y is the middle of the line, so cells with different font
  // sizes line up along a row.
  cell.alignPivot(HAlign::left, VAlign::center);
  cell.setPosition(left, y);
  return cell;
}

}  // namespace

// The parameter has been moved from after this, so the code below must read the member `kind`.
LeaderboardRank::LeaderboardRank(std::string kindName) : kind(std::move(kindName)) {
  add<Image>(texture("board_panel")).setPosition(PANEL_AT);
  const TextFormat header{.font = Main::fontText, .size = 12, .color = Constants::FONT_YELLOW};
  const auto left = [&](TextFormat format) {
    format.hAlign = HAlign::left;
    return format;
  };
  const auto right = [&](TextFormat format) {
    format.hAlign = HAlign::right;
    return format;
  };
  addCell(*this, 0, WIDTH / 2, HEADER_Y, left(header), Traduction::getTrad("player"));
  addCell(*this, WIDTH / 2, WIDTH / 2, HEADER_Y, right(header), Traduction::getTrad(kind));
  for (int row = 0; row < ROWS; ++row) {
    // Rows 1 to 10 stand at y 20, 39 and so on to 191.
    rows_.at(row) =
        addRow(FIRST_ROW_Y + row * ROW_GAP, fmt::format("{}.", row + 1), Constants::FONT_FUCSIA, WHITE, 8);
  }
  // The tenth row is at 20 + 9 * 19 = 191, so this gives 191 + 15 + 19 = 225. The label goes 13.3
  // higher, at 211.7, between the two.
  const double playerY = FIRST_ROW_Y + (ROWS - 1) * ROW_GAP + PLAYER_GAP + ROW_GAP;
  addCell(*this, 0, WIDTH, playerY - ROW_GAP * 0.7,
          left({.font = Main::fontText, .size = 8, .color = Constants::FONT_FUCSIA, .shrinkToFit = true}),
          Traduction::getTrad("your_position"));
  player_ = addRow(playerY, ".-", Constants::FONT_GREEN, Constants::FONT_GREEN, 8);
}

LeaderboardRank::Row LeaderboardRank::addRow(double y, std::string position, Color positionColor, Color color,
                                             double positionSize) {
  addCell(*this, 0, POSITION_WIDTH, y,
          {.font = Main::fontText, .size = positionSize, .color = positionColor, .hAlign = HAlign::left},
          std::move(position));
  // The kind must be set before any row is added, since it picks a timecode or a padded score as
  // the zero.
  const std::string zero = kind == "time" ? Utils::secondsToTimecode(0) : Utils::addLeadingZero(0, 5);
  // The three cells share the width of 150: the position takes 0 to 34, the name 34 to 100, and
  // the value 100 to 150.
  return {
      &addCell(*this, POSITION_WIDTH, WIDTH - POSITION_WIDTH - VALUE_WIDTH, y,
               {.font = Constants::FONT_ALT,
                .size = 7,
                .color = color,
                .hAlign = HAlign::left,
                .shrinkToFit = true},
               Traduction::getTrad("loading")),
      &addCell(
          *this, WIDTH - VALUE_WIDTH, VALUE_WIDTH, y,
          {.font = Main::fontText, .size = 9, .color = color, .hAlign = HAlign::right, .shrinkToFit = true},
          zero)};
}

}  // namespace game
