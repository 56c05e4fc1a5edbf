/*
 * Runs the brick arena: it turns text pictures into walls, ties a paddle to each hero and lets
 * broken bricks drop pills that resize the paddles. The base class makes the heroes first, and the
 * paddles are then added in the same order, so a player's number indexes both. Bricks report their
 * capsules through a signal, which leads to a pill from the pool.
 */
#include "game/States/GameStates/ArkanoidGameState.h"

#include <array>

#include "game/GameElements/Platforms/Platform_Breakable.h"
#include "game/GameElements/Tobrino.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr int COLUMNS = 11;
constexpr double VAUS_Y = 277;
// The test is strict, so help starts at a health of 1.
constexpr int LOW_HEALTH = 2;
constexpr double ENERGY_CHANCE = 0.6;  // Of a random drop, below that health.

}  // namespace

ArkanoidGameState::ArkanoidGameState(const LevelPlan& plan)
    : GameState(World::Arkanoid, Main::cantPlayers, plan, {.toroidealY = true, .playableWidth = 440}) {}

void ArkanoidGameState::initialize() {
  GameState::initialize();
  for (const Tobrino* rider : tobrinos) {
    vaus.push_back(&add<ArkanoidVaus>(*this, Vec2{rider->x, VAUS_Y}, rider->tobrinoN));
  }
  pillPool.reserve(3);
}

// Leaves out the floors, so that what falls can pass below and come back from the top.
void ArkanoidGameState::createBorders() {
  createRoof();
  createWalls();
}

void ArkanoidGameState::updateWorld() {
  // Only x follows the hero; the paddle's height stays at VAUS_Y.
  for (ArkanoidVaus* paddle : vaus) paddle->x = hero(paddle->player).x;
}

// Each brick pops in after its turn times PLATFORM_SPEED. A brick in row 2, column 3, with a gap
// and one brick above it, has turn 2 by rows, 3 by columns and 1 down its column, since gaps are
// not counted. A row shorter than 11 characters makes at() throw.
void ArkanoidGameState::buildWall(double top, std::initializer_list<std::string_view> rows, Pop order) {
  std::array<int, COLUMNS> bricksAbove{};
  for (int row = 0; const std::string_view picture : rows) {
    for (int column = 0; column < COLUMNS; ++column) {
      const char kind = picture.at(column);
      if (kind == '.') continue;
      const int depth = bricksAbove.at(column)++;
      const int turn = order == Pop::rowByRow ? row : order == Pop::columnByColumn ? column : depth;
      const double left = lateralWidth + column * arena.platformWidth;
      createBrick(kind, {.x = left, .y = top + row * arena.platformHeight})
          .pop(turn * Constants::PLATFORM_SPEED);
    }
    ++row;
  }
}

Platform_Normal& ArkanoidGameState::createBrick(char kind, PlatformParams params) {
  if (kind == '#') return add<Platform_Normal>(*this, params);
  // '3' becomes picture 3, while '?' leaves imageN as the params had it. Steel has returned above,
  // so it never drops a capsule.
  if (kind != '?') params.imageN = kind - '0';
  auto& brick = add<Platform_Breakable>(*this, params);
  brick.onCapsule.add(*this, [this](Vec2 at) { createArkanoidPill(at); });
  return brick;
}

void ArkanoidGameState::introduceAfterWall(Seconds wallTime, Lines lines) {
  introduceWith(std::move(lines));
  // Must follow introduceWith. NO_INTRO keeps the intro from holding the play clock while the wall
  // pops in; the 0 set after wallTime lets it begin.
  counter = NO_INTRO;
  after(wallTime, [this] { counter = 0; });
}

void ArkanoidGameState::createArkanoidPill(Vec2 at, std::optional<PillId> forcedKind) {
  pillPool.get({.at = at, .id = forcedKind ? *forcedKind : drawPill()});
}

// In co-op each kind is equally likely, whatever the paddles' sizes. Alone, the kind that matches
// the present size is left out and the other two share the odds.
PillId ArkanoidGameState::drawPill() const {
  using enum PillId;
  if (coopMode) return static_cast<PillId>(rng().below(3));
  const bool first = rng().chance(0.5);
  switch (vaus.front()->size()) {
    case VausSize::big: return first ? smaller : normal;
    case VausSize::small: return first ? bigger : normal;
    default: return first ? bigger : smaller;
  }
}

void ArkanoidGameState::activateArkanoidPill(int player, PillId id) {
  ArkanoidVaus& paddle = *vaus.at(player);
  switch (id) {
    case PillId::bigger: return paddle.makeBigger();
    case PillId::smaller: return paddle.makeSmaller();
    case PillId::normal: return paddle.makeNormal();
  }
}

void ArkanoidGameState::createPowerUp(Vec2 at, Drop id) {
  // Only player 0's health is looked at, and a drop asked for by name is never replaced.
  const bool needy = id == Drop::random && currentLevelData.getHealth(0) < LOW_HEALTH;
  GameState::createPowerUp(at, needy && rng().chance(ENERGY_CHANCE) ? Drop::energy : id);
}

}  // namespace game
