/*
 * Supplies the hazards and the layout vocabulary for this world's levels. Barrels, embers and
 * fires come from three pools, which initialize() readies after the base class has set itself up.
 * The layout helpers add one piece for each coordinate and pop it in after the given delay. Barrel
 * showers run through dropBarrels(), either once or three times under a shaking camera.
 */
#include "game/States/GameStates/DonkeyKongGameState.h"

#include "game/GameElements/Platforms/Platform_Breakable.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongLadder.h"
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongOilBarrel.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr int GIRDER_HEIGHT = 15;
constexpr int POOL_RESERVE = 2;
constexpr double THIRD = Constants::STAGE_WIDTH * 0.3333;
constexpr double BARREL_CHANCE = 0.45;
constexpr Seconds WARNING_TIME = 3s;
constexpr double WARNING_INTENSITY = 2;

}  // namespace

DonkeyKongGameState::DonkeyKongGameState(const LevelPlan& plan)
    : GameState(World::DonkeyKong, Main::cantPlayers, plan,
                {.platformWidth = GIRDER_WIDTH, .platformHeight = GIRDER_HEIGHT}) {}

void DonkeyKongGameState::initialize() {
  GameState::initialize();
  firePool.reserve(POOL_RESERVE);
  barrelPool_.reserve(POOL_RESERVE);
  embersPool_.reserve(POOL_RESERVE);
}

void DonkeyKongGameState::dropBarrels() {
  // Each third rolls separately, so a shower brings from none to three barrels, 1.35 on average (3
  // * 0.45). In third 1, a roll of 0.5 gives x = 1.5 * THIRD, the middle of the stage.
  for (const int third : {0, 1, 2}) {
    if (rng().chance(BARREL_CHANCE)) createWoodBarrel({(third + rng().next()) * THIRD, BARREL_START_Y});
  }
}

void DonkeyKongGameState::dropAnticipationBarrels() {
  shakeCam(WARNING_TIME, WARNING_INTENSITY, {.showErrors = false});
  // The last shower is due at 2 seconds, while the 3-second shake is still on.
  for (const Seconds delay : {0s, 1s, 2s}) after(delay, [this] { dropBarrels(); });
}

void DonkeyKongGameState::createWoodBarrel(Vec2 at, BarrelKind kind, Drop powerUpToCreate) {
  barrelPool_.get({.at = at, .kind = kind, .puToCreate = powerUpToCreate});
}

void DonkeyKongGameState::createEmbers(double x) {
  if (inPlay()) embersPool_.get({.at = {x, Constants::GAME_FLOOR}});
}

void DonkeyKongGameState::createFire(Vec2 at, bool toTheRight) {
  // A counter of 0 or more means that the intro is running. The early return also skips the sound,
  // so a refused fire stays silent.
  if (!inPlay() || counter >= 0 || !thingsStarted || !hero().controlsEnabled) return;
  firePool.get({.at = at, .toTheRight = toTheRight});
  playSound("donkeykong_fire");
}

void DonkeyKongGameState::delayIntro(Seconds delay) {
  // The intro is held off while the pieces pop in; setting the counter to 0 is what starts it.
  counter = NO_INTRO;
  after(delay, [this] { counter = 0; });
}

void DonkeyKongGameState::girders(Columns xs, double y, Seconds delay) {
  for (const double x : xs) add<Platform_Normal>(*this, PlatformParams{.x = x, .y = y}).pop(delay);
}

void DonkeyKongGameState::breakables(Columns xs, double y, Seconds delay) {
  for (const double x : xs) add<Platform_Breakable>(*this, PlatformParams{.x = x, .y = y}).pop(delay);
}

void DonkeyKongGameState::breakableRow(int firstX, int lastX, double y, Seconds delay) {
  // Both ends are included when they lie a multiple of 40 apart: 100 to 180 lays girders at 100,
  // 140 and 180, while 100 to 170 stops at 140. A lastX below firstX lays none.
  for (int x = firstX; x <= lastX; x += GIRDER_WIDTH) breakables({static_cast<double>(x)}, y, delay);
}

void DonkeyKongGameState::ladders(Columns xs, double y, Seconds delay) {
  for (const double x : xs) add<DonkeyKongLadder>(*this, Vec2{x, y}, true).pop(delay);
}

void DonkeyKongGameState::brokenLadders(Columns xs, double y, Seconds delay) {
  for (const double x : xs) add<DonkeyKongLadder>(*this, Vec2{x, y}, false).pop(delay);
}

void DonkeyKongGameState::oilBarrel(double x, double y, Direction side, Seconds delay) {
  add<DonkeyKongOilBarrel>(*this, Vec2{x, y}, difficulty, side).pop(delay);
}

}  // namespace game
