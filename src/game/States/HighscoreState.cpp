/*
 * Builds the whole table once in initialize() and afterwards just waits to leave. Two ways out
 * lead to leave(): a timer of nine seconds and a run of three quick presses, measured in the steps
 * that update() counts. Since both can fire, leave() lets the first one through and ignores the
 * rest.
 */
#include "game/States/HighscoreState.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/General/EmbeddedFiles.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/General/Utils.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"
#include "game/States/Screens.h"

namespace game {
namespace {

constexpr Seconds STAY = 9s;
constexpr int PRESSES_TO_LEAVE = 3;
constexpr int QUICK_PRESS = 30 * Main::factor;
constexpr double TITLE_Y = 34;
constexpr double FIRST_ROW_Y = 66;
constexpr double ROW_GAP = 15;
constexpr int NO_SCORES_ROW = 5;  // Where an empty table says so.
constexpr Color NEW_ENTRY = Constants::FONT_YELLOW;
// Position, initials, time and score, from the left of the table.
constexpr std::array COLUMNS{-110.0, -70.0, 20.0, 110.0};

}  // namespace

void HighscoreState::initialize() {
  Main::getInstance().stage.color = BLACK;
  Sprite& root = layer(0);
  auto& background = root.add<Image>(embeddedAtlas("tobrino_spritesheet_startup").getTexture("ranking_bg"));
  // Widened only if it is too narrow for the screen; a wider picture keeps its size and is
  // centred.
  if (background.width() < Main::SCREEN_WIDTH) background.setWidth(Main::SCREEN_WIDTH);
  background.alignPivot(HAlign::center, VAlign::top);
  background.setPosition(Main::SCREEN_CENTER.x, Main::SCREEN_TOP);
  MenuKit::addText(root, {400, 44}, {Main::SCREEN_CENTER.x, Main::SCREEN_TOP + TITLE_Y},
                   {.font = Main::fontTitle, .size = 38, .color = Constants::FONT_GREEN}, "RANKING");

  GameData& data = GameData::getInstance();
  for (int row = 0; const ArcadeScore& entry : data.scoresArray()) {
    // Row 19 is the last one drawn, at 66 + 19 * 15 = 351 below the top of the screen; further
    // scores are left out.
    if (row == MAX_ROWS) break;
    const TextFormat format{.font = Main::fontText, .size = 14, .color = entry.isNew ? NEW_ENTRY : WHITE};
    const double y = Main::SCREEN_TOP + FIRST_ROW_Y + row * ROW_GAP;
    const std::array cells{fmt::format("{}.", row + 1), entry.name, Utils::secondsToTimecode(entry.seconds),
                           Utils::addLeadingZero(entry.score, 5)};
    // The cells and COLUMNS run in parallel, so a new cell needs a new position too, or at()
    // throws.
    for (std::size_t column = 0; column < cells.size(); ++column) {
      MenuKit::addText(root, {90, ROW_GAP}, {Main::SCREEN_CENTER.x + COLUMNS.at(column), y}, format,
                       cells.at(column));
    }
    ++row;
  }
  if (data.scoresArray().empty()) {
    MenuKit::addText(
        root, {300, 30}, {Main::SCREEN_CENTER.x, Main::SCREEN_TOP + FIRST_ROW_Y + NO_SCORES_ROW * ROW_GAP},
        {.font = Main::fontTitle, .size = 20, .color = WHITE}, Traduction::getTrad("no_scores_yet"));
  }
  // Has to stay after the loop above, which reads isNew from the entries to colour them.
  data.cleanArcadeHighScores(true);
  GAnalyticsManager::getInstance().trackScreen("Highscore");
  globalJuggler().delayCall(*this, STAY, [this] { leave(); });
}

void HighscoreState::update(Seconds timeDelta) {
  State::update(timeDelta);
  ++framesSincePress_;
}

void HighscoreState::pressStartWithKeyboard() {
  // A late press counts as the first of a new run, not as none: two quick presses and a late one
  // give 1, 2, 1. The step count starts out huge, so the very first press also gives 1.
  presses_ = framesSincePress_ <= QUICK_PRESS ? presses_ + 1 : 1;
  framesSincePress_ = 0;
  if (presses_ >= PRESSES_TO_LEAVE) leave();
}

void HighscoreState::leave() {
  // exchange() returns the old value while setting the new one, so the menu is opened once even if
  // the timer runs out after the third press.
  if (std::exchange(leaving_, true)) return;
  openScreen(ScreenId::LoaderMenuState);
}

}  // namespace game
