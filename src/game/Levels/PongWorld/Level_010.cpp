/*
 * Runs the level as a chain of callbacks in which each step starts the next by a timer, an event
 * or the end of a dialogue, from stopTobrino to startMatch. From there two things run side by
 * side: createNewCel keeps rescheduling itself, and pointScored counts goals until one side
 * reaches POINTS_TO_WIN. The matchStarted flag ties them together, since both do nothing of their
 * own while it is false. When jumpDialogs is set, the chain takes shortcuts around the dialogues.
 */
#include "game/Levels/PongWorld/Level_010.h"

#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/Tobrino.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game::Levels::PongWorld {
namespace {

using namespace waves;
using namespace Constants;

struct Tuning {
  int difficulty;
  double paddleVel;
  int scorePerGoal;
};
constexpr Tuning EASY{9, 4.95, 1000};
constexpr Tuning NORMAL{12, 6.55, 2500};
constexpr Tuning HARDCORE{13, 6.8, 5000};
// Taken off the chosen speed, so co-op on normal plays at 6.55 - 0.2 = 6.35.
constexpr double COOP_PADDLE_SLOWDOWN = 0.2;

constexpr double WEIRD_CELL_AT = 0.48;
constexpr double PADDLE_EDGE_X = 10;  // Where the hero runs to become the left paddle.
constexpr double CHAT_Y = 40;
constexpr Seconds CELL_EVERY = 9s;
constexpr int FIRST_EXTRA_BALL = 5;  // Goals in all.
constexpr int SECOND_EXTRA_BALL = 14;
constexpr double COOP_HELP_CHANCE = 0.12;
constexpr int LOW_HEALTH = 3;

}  // namespace

// The intro creates a single cell against a quota of at least two, so that cell alone can't fill
// it. Power-ups stay off until startMatch decides about them.
Level_010::Level_010() : PongGameState({.levelNum = 10, .cantCels = 2, .cantCamadas = 1, .extraCels = 2}) {
  secondChanceOn = false;
  canAppearPowerUp = false;
}

void Level_010::initialize() {
  PongGameState::initialize();
  // The base has already run, so these values stand over any it set. Hardcore is tested first and
  // wins if both flags are set.
  const Tuning& tuning = Main::hardcore ? HARDCORE : Main::hard ? NORMAL : EASY;
  difficulty = tuning.difficulty;
  paddleVel = tuning.paddleVel - (coopMode ? COOP_PADDLE_SLOWDOWN : 0);
  scorePerGoal_ = tuning.scorePerGoal;
  hud->hideControlArrows();
  hud->hideControlShoot();
  makeControlsUnvisibleUntouchable();
}

void Level_010::stopTobrino() {
  for (Tobrino* tobrino : tobrinos) {
    tobrino->forceIdle(tobrino->tobrinoN == 0 ? right : left);
    tobrino->forceQuiet();
  }
  after(1.2s, [this] { createWeirdCell(); });
}

// It bounces into the right paddle, which swallows it and plays for the cells from then on.
void Level_010::createWeirdCell() {
  paddleTwo->makeSpecial();
  // Subscribed before the cell exists, so its first touch can't be missed.
  paddleTwo->onSpecialTouched.addOnce(*this, [this] { colorizeClono(); });
  create(small(right, WEIRD_CELL_AT));
  // Without dialogues the run starts on this timer instead of on the touch. The touch still leads
  // to showClonoChat, which then returns at once; otherwise runTobrino would be called twice.
  if (jumpDialogs) clonoJuggler.delayCall(*this, 1.85s, [this] { runTobrino(); });
}

void Level_010::colorizeClono() {
  after(2s, [this] { showClonoChat(); });
}

void Level_010::showClonoChat() {
  if (jumpDialogs) return;
  setChatY(CHAT_Y);
  say({"pong_10_02"}, [this] { runTobrino(); });
}

void Level_010::runTobrino() {
  paddleOneAutomated = false;
  // The handler has to be in place before the run starts, because its end is what carries the
  // chain on.
  hero().onForcedEnded.addOnce(*this, [this] { transformTobrino(); });
  hero().forceRunTo(PADDLE_EDGE_X);
}

void Level_010::transformTobrino() {
  playSound("pong_tobrino_transform");
  hero().transformToPaddle();
  after(0.8s, [this] { colorizeTobrino(); });
}

void Level_010::colorizeTobrino() {
  paddleOne->colorize(PaddleKind::tobrino);
  after(1.7s, [this] { showTobrinoChat(); });
}

void Level_010::showTobrinoChat() {
  if (jumpDialogs) return startMatch();
  say({"pong_10_03"}, [this] { delayStartMatch(); });
}

void Level_010::delayStartMatch() {
  after(1s, [this] { startMatch(); });
}

void Level_010::startMatch() {
  // Must be set before createNewCel below, which returns at once while it is false.
  matchStarted = true;
  activateItems();
  if (coopMode) {
    // Releases the partner, whom stopTobrino had forced to stand still; the first hero is a paddle
    // by now.
    hero(1).forceNormal();
    hero(1).controlsEnabledCont = 0;
  }
  // Starts the count afresh, leaving the intro behind. createNewCel then raises the quota to 2 for
  // the first cell, 3 for the second, and so on.
  nCels = 0;
  cantCels = 1;
  canAppearPowerUp = coopMode;
  createNewCel();
}

// The quota stays one ahead of the cells, so that only the match ends the level. Each cell comes by the spawn
// clock, so a freeze holds it back until the thaw.
void Level_010::createNewCel() {
  // This is how the loop stops: endMatch clears the flag, and the call still pending ends here
  // without scheduling another.
  if (!matchStarted) return;
  ++cantCels;
  schedule(big(Direction::random, rng().next()));
  after(CELL_EVERY, [this] { createNewCel(); });
}

void Level_010::pointScored(int side) {
  // The base goes first, and the totals are read only after it returns.
  PongGameState::pointScored(side);
  if (!matchStarted || !itemsActive) return;
  if (side == PongBall::LEFT_SIDE) {
    currentLevelData.setScore(0, currentLevelData.getScore(0) + scorePerGoal_);
    hud->setScore(currentLevelData.getScore(0));
  }
  // Goals of both sides count together, so a score of 3 to 2 brings the first extra ball.
  const int goals = scoreOne + scoreTwo;
  if (goals == FIRST_EXTRA_BALL || goals == SECOND_EXTRA_BALL) createExtraBall();
  if (scoreOne == POINTS_TO_WIN) {
    // Clearing the flags before the outcome is handled keeps a later goal from deciding the match
    // again.
    endMatch();
    playerWon();
  } else if (scoreTwo == POINTS_TO_WIN) {
    endMatch();
    enemieWon();
  }
}

void Level_010::endMatch() {
  destroyBalls();
  itemsActive = false;
  matchStarted = false;
}

void Level_010::playerWon() {
  destroyAllCels();
  // The repeated sweeps remove cells that have appeared since the one before.
  after(0.25s, [this] { destroyAllCels(); });
  after(0.5s, [this] { destroyAllCels(); });
  say({"pong_10_06"}, [this] { finishGame(); });
  setAsWinning();
}

void Level_010::finishGame() { win(); }

void Level_010::enemieWon() {
  currentLevelData.wasHitOnlyByEnemies = false;
  say({"pong_10_05_mobile"}, [this] { lose(); });
  if (coopMode) {
    hero(1).forceIdle();
    hero(1).forceQuiet();
  }
}

void Level_010::deadHandler(int player) {
  PongGameState::deadHandler(player);
  // Only the partner's death ends the level from here, at once and without the closing dialogue.
  if (player != 1) return;
  hero(0).forceIdle();
  hero(0).forceQuiet();
  lose();
}

// With two players, the partner on the floor gets some help; alone, every drop is a fruit.
void Level_010::createPowerUp(Vec2 at, Drop id) {
  if (coopMode) {
    const GameData& data = GameData::getInstance();
    const Tobrino& partner = hero(1);
    // The checks run in order and the first hit decides. If all three needs apply, energy has a
    // chance of 0.12, shield 0.88 * 0.12 = 0.106 and invulnerability about 0.093; otherwise id
    // goes on unchanged.
    if (currentLevelData.getHealth(1) <= LOW_HEALTH && rng().chance(COOP_HELP_CHANCE)) {
      id = Drop::energy;
    } else if (data.isPowerUpUnlocked(PowerUpId::shield) && !partner.shieldOn() &&
               rng().chance(COOP_HELP_CHANCE)) {
      id = Drop::shield;
    } else if (data.isPowerUpUnlocked(PowerUpId::invulnerability) && !partner.invulnerabilityOn() &&
               rng().chance(COOP_HELP_CHANCE)) {
      id = Drop::invulnerability;
    }
  }
  PongGameState::createPowerUp(at, id);
}

}  // namespace game::Levels::PongWorld
