/*
 * Waits a second, asks for the scores and, when they arrive, fills the box and fades it in.
 * Without an answer it stays empty and invisible.
 */
#include "game/States/NavigationStates/Menu/TodaysRecord.h"

#include "game/General/GGamesManager.h"
#include "game/General/Utils.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {

using namespace Constants;
using namespace MenuKit;

TodaysRecord::TodaysRecord() {
  visible = false;
  globalJuggler().delayCall(*this, 1s, [this] { askForScores(); });
}

void TodaysRecord::askForScores() {
  GGamesManager& games = GGamesManager::getInstance();
  // Listens before asking, so that even an immediate answer is caught. It listens once only,
  // because onScoresLoaded adds its picture and texts on each call and a second answer would pile
  // them on the first.
  games.onScoresLoadedSignal.addOnce(
      *this, [this](const std::string& holder, int time) { onScoresLoaded(holder, time); });
  games.loadScores(LEADERBOARD_TIME);
}

void TodaysRecord::onScoresLoaded(const std::string& holder, int milliseconds) {
  constexpr double CAPTION_LEADING = 1.6;  // Its two lines stand 10 apart.
  addImage(*this, "container_highscore_today").alignPivot(HAlign::center, VAlign::top);
  addText(*this, {200, 18}, {0, 12},
          {.font = FONT_ALT, .size = 10, .color = FONT_YELLOW, .shrinkToFit = true}, holder);
  // The time arrives in milliseconds and is shown from seconds: 83500 becomes 83.5. The division
  // by 1000.0 keeps the fraction.
  addText(*this, {200, 24}, {0, 26}, {.font = Main::fontTitle, .size = 16, .color = FONT_LIGHTBLUE_HIGHSCORE},
          Utils::secondsToTimecode(milliseconds / 1000.0));
  addText(*this, {200, 32}, {0, 44},
          {.font = Main::fontText, .size = 7, .color = FONT_GREEN, .leading = CAPTION_LEADING},
          "SURVIVAL\nRECORD TODAY");

  visible = true;
  alpha = 0;
  globalJuggler().tween(*this, 1s, Ease::easeIn).to(alpha, 1);
}

}  // namespace game
