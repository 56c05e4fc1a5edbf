/*
 * Drops pieces in two ways that share createPiece(): updateWorld() counts steps towards the next
 * regular piece, while createPieceRain() warns, waits and then schedules a planned batch. rainOn_
 * holds the regular pieces back until downOnePiece() has counted the batch down. The doors are
 * made in initialize(), so whatever opens, closes or hides them has to run after it.
 */
#include "game/States/GameStates/TetrisGameState.h"

#include "game/GameElements/Tobrino.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisDancer.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisDoor.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr Vec2 LEFT_DOOR{193.3, 123.7}, RIGHT_DOOR{242.8, 124.1};
constexpr Vec2 LEFT_DANCER{196, 123}, RIGHT_DANCER{246, 123};

constexpr double PIECE_DIST = 80;
constexpr double COMPANION_Y = -60;
constexpr double SECOND_PIECE_CHANCE = 0.1;
constexpr double THIRD_PIECE_CHANCE = 0.25;

constexpr int LOW_HEALTH = 2;
constexpr double LOW_HEALTH_ENERGY_CHANCE = 0.8;

}  // namespace

TetrisGameState::TetrisGameState(const LevelPlan& plan) : GameState(World::Tetris, Main::cantPlayers, plan) {}

void TetrisGameState::initialize() {
  GameState::initialize();
  // Both values follow the difficulty: at 10 the wait is frames(55) and the fall factor is 1.56 +
  // 0.3 = 1.86.
  timeToPiece_ = frames(65 - difficulty);
  pieceVel = 1.56 + 0.03 * difficulty;

  // std::stoi throws if the text has no leading number, so bgExtra must be set before this runs.
  const int bgN = std::stoi(bgExtra);  // "1Broken" has the doors of "1".
  doorL_ = &add<TetrisDoor>(LEFT_DOOR, bgN);
  doorR_ = &add<TetrisDoor>(RIGHT_DOOR, bgN);
}

void TetrisGameState::updateWorld() {
  // The counter comes last in the chain, so it stands still, without starting over, while a rain
  // is on or another test fails.
  if (regularPiecesOn && inPlay() && counter < 0 && thingsStarted && !rainOn_ &&
      ++contToPiece_ > timeToPiece_) {
    contToPiece_ = 0;
    createRegularPieces();
  }
  // Here the wait does start over, so a full one follows when the controls come back.
  if (!hero().controlsEnabled) contToPiece_ = 0;
}

void TetrisGameState::createRegularPieces() {
  const double x = rng().between(PIECE_DIST / 2, Constants::STAGE_WIDTH - PIECE_DIST / 2);
  createPiece({.x = x});
  // One drop in ten gets a companion on the right, and a quarter of those another on the left: 0.1
  // * 0.25 makes one trio in forty.
  if (!rng().chance(SECOND_PIECE_CHANCE)) return;
  createPiece({.x = x + PIECE_DIST, .y = COMPANION_Y});
  if (rng().chance(THIRD_PIECE_CHANCE)) createPiece({.x = x - PIECE_DIST, .y = COMPANION_Y});
}

void TetrisGameState::createPiece(const TetrisPiece::Params& piece) {
  // A rain piece passes even out of play because it has to reach the countdown below; a skipped
  // one would leave cantPiecesRain_ above zero and rainOn_ set.
  if (!inPlay() && !piece.rain) return;
  add<TetrisPiece>(*this, piece);
  if (piece.rain) after(1s, [this] { downOnePiece(); });
}

void TetrisGameState::createPieceRain(Rain type, Seconds shakeDuration) {
  if (shakeDuration > 0s) playSound("screen_glitch_anticipation");
  rainOn_ = true;
  // The quota becomes a single creation, which downOnePiece() supplies two seconds after the
  // countdown ends.
  nCels = 0;
  cantCels = 1;
  shakeCam(shakeDuration, 2);
  clonoJuggler.delayCall(*this, shakeDuration, [this, type] { finallyCreatePieceRain(type); });
}

void TetrisGameState::finallyCreatePieceRain(Rain type) {
  for (const RainPiece& drop : planRain(type, rng())) {
    // Counted when scheduled, not when dropped, so that the first pieces cannot bring the count to
    // zero while others are still due.
    ++cantPiecesRain_;
    after(drop.delay, [this, drop] { createPiece(drop.piece); });
  }
}

void TetrisGameState::downOnePiece() {
  // In a rain of three the calls leave 2, 1 and 0. The last one gets through and clears rainOn_,
  // so the end is booked once.
  if (--cantPiecesRain_ > 0 || !rainOn_) return;
  rainOn_ = false;
  after(2s, [this] { ++nCels; });
}

void TetrisGameState::shakeScreenFromGray() { shakeCam(0.4s, 4); }

void TetrisGameState::addDancers(Doors which) {
  if (which != Doors::right) {
    add<TetrisDancer>(*this, LEFT_DANCER);
    doorL_->open();
  }
  if (which != Doors::left) {
    add<TetrisDancer>(*this, RIGHT_DANCER);
    doorR_->open();
  }
}

void TetrisGameState::addDancersDelayed(Doors which, Seconds delay) {
  after(delay, [this, which] { addDancers(which); });
}

void TetrisGameState::closeDoors() {
  doorL_->close();
  doorR_->close();
}

void TetrisGameState::showDoors(bool shown) { doorL_->visible = doorR_->visible = shown; }

void TetrisGameState::changeOldBg(Callback onComplete, OnClock on) {
  showDoors(false);
  setPiecesOld(true);
  changeToBg("bg" + bgExtra, "bgRetro", std::move(onComplete), on);
}

void TetrisGameState::returnOldBg(Callback onComplete) {
  changeToBg("bgRetro", "bg" + bgExtra, [this, onComplete = std::move(onComplete)] {
    // The caller's callback runs while piecesOld() is still true and the doors are still hidden.
    onComplete();
    setPiecesOld(false);
    showDoors(true);
  });
}

void TetrisGameState::setPiecesOld(bool old) {
  piecesOld_ = old;
  forEachObject([old](GameObject& object) {
    if (auto* piece = object.as<TetrisPiece>()) piece->setOld(old);
  });
}

void TetrisGameState::introduceMove(int fromBg, int toBg) {
  bgExtra = std::to_string(fromBg);
  // The doors are still null when a constructor calls this, so they are looked up later, when the
  // intro gets to the change.
  atIntroFrame(Constants::TIME_TO_BG_CHANGE, [this, toBg] {
    doorL_->changeBg(toBg);
    doorR_->changeBg(toBg);
  });
  introduceBg("bg" + bgExtra, fmt::format("bg{}", toBg), Constants::SHORT_BG_CHANGE_DURATION);
}

void TetrisGameState::createPowerUp(Vec2 at, Drop id) {
  // The order matters: an item turned into a random one here can still become energy below, if the
  // first player's health is under 2.
  if (plantsSpecialItem && !isSpecialItem(id)) id = Drop::random;
  const bool inNeed = currentLevelData.getHealth(0) < LOW_HEALTH;
  if (id == Drop::random && inNeed && rng().chance(LOW_HEALTH_ENERGY_CHANCE)) id = Drop::energy;
  GameState::createPowerUp(at, id);
}

}  // namespace game
