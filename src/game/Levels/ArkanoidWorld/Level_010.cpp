/*
 * Runs the fight as a chain of delayed callbacks: background, chat, pills, head, second chat, and
 * then the rain of figures alongside the head's attacks. The head reports through onHeadAction,
 * which turns her attacks into minions and notes when she has finished. updateWorld moves the rain
 * along and watches for the end, which needs her finished, the rain over and no cell alive. Two
 * flags hold the chain together: one lets the head come in only once, the other remembers that she
 * is done.
 */
#include "game/Levels/ArkanoidWorld/Level_010.h"

#include "game/GameElements/WorldSpecific/Arkanoid/WorldHearts.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game::Levels::ArkanoidWorld {
namespace {

using namespace Constants;

constexpr double PILLS_Y = -20;
constexpr double CHAT_BELOW_HEAD = LOWER_CHAT_Y + 50;

// activateHead subtracts the reliefs from one of these. On hard in coop, with puChanceIncrease at
// 0.5, the rain starts with 0.40 - 0.04 - 0.05 = 0.31.
constexpr double EASY_FIGURE_CHANCE = 0.36;
constexpr double HARD_FIGURE_CHANCE = 0.40;
constexpr double COOP_RELIEF = 0.04;
constexpr double RELIEF_PER_DROP_BONUS = 0.1;

// Fifteen cells 0.1 s apart leave over 1.4 s, which fits inside the 1.7 s shake of a spit.
constexpr int SPIT_CELLS = 15;
constexpr Seconds SPIT_GAP = 0.1s;
constexpr int MOST_SMALL_CELLS = 100;
constexpr int MOST_LARGER_CELLS = 40;  // Of each size.
constexpr double SURE_DROP_CHANCE = 0.333;

}  // namespace

// No cell counts against the quota, so an empty arena never wins this level.
Level_010::Level_010() : ArkanoidGameState({.levelNum = 10, .cantCels = 1}) {
  bgExtra = std::string("3");
  canAppearFreeze = false;
  scriptIntro();
  atIntroFrame(TIME_TO_BG_CHANGE, [this] { changeBgX(); });
}

// With jumpDialogs set, the game starts straight after the pause that would lead to the chat.
void Level_010::changeBgX() {
  const auto changeEnded = [this] {
    globalJuggler().delayCall(*this, TIME_TO_CHAT_AFTER_BG,
                              [this] { jumpDialogs ? startGame() : createFirstChat(); });
  };
  changeToBg("bg3", "bgEnd", changeEnded, OnClock::global);
}

void Level_010::createFirstChat() {
  say({"arkanoid_10_01", "arkanoid_10_02"}, [this] { startGame(); });
}

void Level_010::startGame() {
  createFirstClonocells();
  after(SECS_TO_CELS_X, [this] { createPills(); });
}

// The head comes even if no pill is taken: this timer and the one in activateArkanoidPill both
// lead to createGlitchPreHead, and the first to end wins.
void Level_010::createPills() {
  createArkanoidPill({STAGE_WIDTH * 0.25, PILLS_Y}, PillId::bigger);
  createArkanoidPill({STAGE_WIDTH * 0.75, PILLS_Y}, PillId::smaller);
  after(3.5s, [this] { createGlitchPreHead(); });
}

void Level_010::activateArkanoidPill(int player, PillId id) {
  ArkanoidGameState::activateArkanoidPill(player, id);
  after(3s, [this] { createGlitchPreHead(); });
}

void Level_010::createGlitchPreHead() {
  // The exchange reads the flag and sets it in one step, so a later timer returns here. Without it
  // a second head would be added and would replace the first in `head`.
  if (std::exchange(glitchStarted_, true)) return;
  shakeCam(3s, 5, {.onComplete = [this] { shakeCam(1s, 2.5); }});
  after(1.5s, [this] { startHead(); });
}

// The listener is added before start(), so no action she reports from then on is missed.
void Level_010::startHead() {
  head = &add<ArkanoidHead>(*this);
  head->onAction.add(*this, [this](HeadAction action) { onHeadAction(action); });
  head->start();
  if (jumpDialogs) return after(1s, [this] { activateHead(); });
  after(1.8s, [this] { createSecondChat(); });
}

void Level_010::createSecondChat() {
  say({"arkanoid_10_03"}, [this] { activateHead(); });
  setChatY(CHAT_BELOW_HEAD);
}

void Level_010::activateHead() {
  head->activate();
  const double relief = (coopMode ? COOP_RELIEF : 0) + RELIEF_PER_DROP_BONUS * puChanceIncrease;
  rain.start((Main::hard ? HARD_FIGURE_CHANCE : EASY_FIGURE_CHANCE) - relief);
}

void Level_010::updateWorld() {
  ArkanoidGameState::updateWorld();
  rain.update();
  // This runs on each update, so it relies on setAsWinning, called at once by delayCheer, to make
  // inPlay false. Otherwise the cheer would be queued again on the next update.
  if (inPlay() && headFinished_ && rain.isOver() && liveCells() == 0) delayCheer();
}

void Level_010::onHeadAction(HeadAction action) {
  switch (action) {
    case HeadAction::spit: return spitOut(CellKind::menor, SPIT_CELLS, 1.7s);
    case HeadAction::vomit_1: return spitOut(CellKind::media, 1, 0.2s);
    case HeadAction::vomit_2: return spitOut(CellKind::mayor, 1, 0.6s);
    // She says so only once, so it counts even while the hero waits for his second chance.
    case HeadAction::finished: headFinished_ = true;
  }
}

// Direction and mouth position are taken now and kept for the whole burst, so later cells still
// come out where the mouth was when it began, even if she has moved.
void Level_010::spitOut(CellKind kind, int count, Seconds shakeTime) {
  if (!inPlay()) return;
  shakeCam(shakeTime, 2, {.showErrors = false});
  const Direction direction = head->inverted ? Direction::right : Direction::left;
  for (int i = 0; i < count; ++i) {
    after(i * SPIT_GAP,
          [this, kind, direction, at = head->mouth()] { createClonoEsbirro(kind, direction, at); });
  }
}

// Larger cells have one chance in three of Drop::any and otherwise get Drop::random. Small ones
// get Drop::random without a roll, and have the higher limit, since they come fifteen at a time.
void Level_010::createClonoEsbirro(CellKind kind, Direction direction, Vec2 at) {
  const bool small = kind == CellKind::menor;
  createMinion(kind,
               {.startingDirection = direction,
                .x = at.x - lateralWidth,
                .y = at.y,
                .powerUpToCreate = !small && rng().chance(SURE_DROP_CHANCE) ? Drop::any : Drop::random,
                .impulsoInicial = Impulse::normal},
               small ? MOST_SMALL_CELLS : MOST_LARGER_CELLS);
}

void Level_010::makeSpecialThingsWhenLose() {
  // The hero can lose before she has come in, when `head` is still null.
  if (head) head->standStill();
}

void Level_010::delayCheer() {
  setAsWinning();
  after(2s, [this] { cheerFace(); });
}

// Counted from here, the hearts come at 1 s and the last chat at 2.5 s, which is 4.5 s after the
// win was set.
void Level_010::cheerFace() {
  changeMusicVolume(0.08, 2s);
  head->cheer();
  after(1s, [this] { add<WorldHearts>(Vec2{STAGE_WIDTH * 0.58, GAME_HALF_POS_Y}, "Arkanoid2"); });
  after(2.5s, [this] { showLastChat(); });
}

void Level_010::showLastChat() {
  stopAllShakes();
  finishWith({"arkanoid_10_04", "arkanoid_10_05"});
}

}  // namespace game::Levels::ArkanoidWorld
