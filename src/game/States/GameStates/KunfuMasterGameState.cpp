/*
 * Drops jars in two ways that exclude each other: regular ones, paced by a count in updateWorld(),
 * and a rain of gold ones, scheduled whole when its shake ends. rainOn switches between them. The
 * rain also takes over nCels and cantCels, so that it stands as a wave of one until its last jar
 * has appeared.
 */
#include "game/States/GameStates/KunfuMasterGameState.h"

#include <algorithm>

#include "game/GameElements/Tobrino.h"
#include "game/GameElements/WorldSpecific/KunfuMaster/KunfuMasterDragon.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double JAR_SCATTER = 60;  // To either side of the hero.
constexpr double JAR_MARGIN = 30;
constexpr double DRAGON_RISE = 16;

constexpr int RAIN_ROWS = 12;
constexpr int RAIN_COLUMNS = 12;
constexpr Seconds RAIN_ROW_GAP = 2.5s;
constexpr Seconds RAIN_AFTERMATH = 4s;

}  // namespace

KunfuMasterGameState::KunfuMasterGameState(const LevelPlan& plan)
    : GameState(World::KunfuMaster, Main::cantPlayers, plan) {}

void KunfuMasterGameState::initialize() {
  GameState::initialize();
  // Higher difficulty shortens the wait: at 5 it is frames(125), from 180 - 55.
  timeToJar_ = frames(180 - 11 * difficulty);
}

void KunfuMasterGameState::updateWorld() {
  // The increment comes last in the chain, so the count advances only while every other condition
  // holds, and a rain freezes it instead of clearing it.
  if (inPlay() && counter < 0 && thingsStarted && !rainOn && ++contToJar_ > timeToJar_) {
    contToJar_ = 0;
    for (const Tobrino* tobrino : tobrinos) {
      const double x = tobrino->x + rng().between(-JAR_SCATTER, JAR_SCATTER);
      // Each hero gets a jar. One at x 10 with a scatter of -40 would get it at -30, which the
      // clamp moves to 30.
      createJar(std::clamp(x, JAR_MARGIN, Constants::STAGE_WIDTH - JAR_MARGIN));
    }
  }
  // Losing the controls restarts the wait, so no jar is due the moment they come back.
  if (!hero().controlsEnabled) contToJar_ = 0;
}

void KunfuMasterGameState::createJar(double x, JarKind kind) {
  jarPool.get({.at = {x, JAR_Y}, .kind = kind});
}

void KunfuMasterGameState::createDragon(Vec2 at) {
  dragonPool.get(
      {.at = {at.x, at.y - DRAGON_RISE}, .facingRight = hero(getClosestTobrinoToX(at.x)).x > at.x});
  playSound("kunfumaster_jar");
  playSound("kunfumaster_smoke");
}

void KunfuMasterGameState::createDragonFire(Vec2 at, bool facingRight) {
  dragonFirePool.get({.at = at, .facingRight = facingRight});
  playSound("kunfumaster_dragon");
}

void KunfuMasterGameState::createJarRain(Seconds shakeTime) {
  shakeCam(shakeTime, 2);
  clonoJuggler.delayCall(*this, shakeTime, [this] { finallyCreateJarRain(); });
}

void KunfuMasterGameState::finallyCreateJarRain() {
  rainOn = true;
  nCels = 0;
  cantCels = 1;
  for (int row = 0; row < RAIN_ROWS; ++row) {
    // Each row leaves out one random column, so 11 jars fall in each and 132 in all. The last row
    // is due at 27.5 seconds (11 * 2.5).
    const int gap = rng().below(RAIN_COLUMNS);
    for (int column = 0; column < RAIN_COLUMNS; ++column) {
      if (column == gap) continue;
      ++cantJarsRain_;
      after(row * RAIN_ROW_GAP, [this, column] {
        createJar((column + 0.5) * Constants::STAGE_WIDTH / RAIN_COLUMNS, JarKind::gold);
        downOnePiece();
      });
    }
  }
}

void KunfuMasterGameState::downOnePiece() {
  // Jars are counted as they appear, not as they land. The last one clears rainOn, which lets the
  // regular count go on at once, while the wave is completed 4 seconds later.
  if (--cantJarsRain_ > 0 || !std::exchange(rainOn, false)) return;
  after(RAIN_AFTERMATH, [this] { nCels = 1; });
}

}  // namespace game
