/*
 * Drives a boss that flies on straight diagonals and turns where it touches the arena. `act` steps
 * through the phases, while contacts change only the two direction flags, which `fly` turns into a
 * velocity on the next frame. The eye opens when the flight ends and stays open through the
 * trembling, the attack and the rest, so that is when it can be hurt. Closing the eye starts the
 * next flight.
 */
#include "game/GameElements/Bosses/ClonoBossBall.h"

#include <array>

#include "engine/audio/SoundManager.h"
#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/BossGameState.h"

namespace game {
namespace {

constexpr std::string_view NAME = "ball";
constexpr double SIZE = 46;
constexpr double PICTURE_LIFT = 8;  // For the aerial.
constexpr double SPEED_X = 170;
constexpr double SPEED_Y = 250;
constexpr double HIGHEST_STOP = 80;
constexpr double LOWEST_STOP = 160;

// In frames at 30 a second.
constexpr int STARTING_TIME = 30;
constexpr int SHORTEST_FLIGHT = 120;
constexpr int TREMBLING_TIME = 60;
constexpr int ATTACKING_TIME = 15;
constexpr int RESTING_TIME = 45;

struct Escort {
  Direction direction;
  Vec2 offset;
  std::array<Rank, 2> rankByPattern;
};
constexpr std::array<Escort, 4> ESCORTS{{{Direction::right, {30, 20}, {Rank::armored, Rank::captain}},
                                         {Direction::left, {-30, 20}, {Rank::trapper, Rank::soldier}},
                                         {Direction::right, {10, -10}, {Rank::soldier, Rank::trapper}},
                                         {Direction::left, {-10, -10}, {Rank::captain, Rank::armored}}}};

double agregadoRandom() { return rng().between(0, 20); }

}  // namespace

BodyDef ClonoBossBall::bouncing() {
  BodyDef def = hanging(SIZE, SIZE);
  // A hanging body is kinematic, whereas this one has to collide with the arena. Without gravity
  // or friction, its speed is left to `fly`.
  def.type = BodyType::Dynamic;
  def.filter.collisionGroup |= Category::Ball;
  def.material.friction = 0;
  def.gravityScale = 0;
  return def;
}

ClonoBossBall::ClonoBossBall(BossGameState& level, Vec2 at)
    : ClonoBoss(
          level,
          {.name = std::string(NAME), .number = 3, .lives = Constants::BOSS_LIVES_3, .body = bouncing()}),
      goingRight_(rng().chance(0.5)),
      goingDown_(rng().chance(0.5)) {
  offsetY = -PICTURE_LIFT;
  setPosition(at);
  start();
}

std::vector<FirstShown> ClonoBossBall::firstShownFrames() { return {shutEyeOf(NAME)}; }

void ClonoBossBall::act() {
  // Each phase starts from a standstill, and only `fly` sets a speed again.
  velocity = {};
  switch (actionState) {
    case Phase::starting:
      if (!waited(STARTING_TIME)) break;
      actionState = Phase::moving;
      return level_.showLifeBar();
    case Phase::moving: return fly();
    case Phase::trembling:
      trembling = true;
      if (waited(TREMBLING_TIME)) actionState = Phase::attacking;
      break;
    case Phase::attacking:
      if (!waited(ATTACKING_TIME)) break;
      actionState = Phase::expulsing;
      trembling = false;
      return openEye();
    // Lasts a single frame: the phase is changed before the escorts are made, so they come once a
    // cycle.
    case Phase::expulsing: actionState = Phase::quiet; return expulse();
    case Phase::quiet:
      if (!waited(RESTING_TIME)) break;
      actionState = Phase::moving;
      return closeEye();
    case Phase::dead: break;
  }
}

void ClonoBossBall::fly() {
  // The count alone does not end the flight; the ball must also be between the two heights, both
  // excluded. At y = 200 it flies on, however long it has flown. `waited` would not do here, as it
  // would start the count again at the limit.
  if (++contToAction_ <= frames(SHORTEST_FLIGHT) || y <= HIGHEST_STOP || y >= LOWEST_STOP) {
    velocity = {goingRight_ ? SPEED_X : -SPEED_X, goingDown_ ? SPEED_Y : -SPEED_Y};
    return;
  }
  actionState = Phase::trembling;
  contToAction_ = 0;
  originViewPos_ = view.position();
  cry("trembling");
  attackEye();
}

void ClonoBossBall::expulse() {
  // One draw serves all four escorts, and either pattern uses each rank once. Pattern 0 gives
  // armored, trapper, soldier and captain in the order of the table.
  const int pattern = rng().below(2);
  for (const Escort& escort : ESCORTS) {
    level_.createClonoEsbirroMenor({.startingDirection = escort.direction,
                                    .x = x + escort.offset.x + agregadoRandom(),
                                    .y = y + escort.offset.y - agregadoRandom(),
                                    .rank = escort.rankByPattern.at(pattern),
                                    .impulsoInicial = Impulse::normal});
  }
}

void ClonoBossBall::handleBeginContact(const Contact& contact) {
  ClonoBoss::handleBeginContact(contact);
  // The base goes first, as the contact may be the shot that kills it, and a dead ball must not
  // bounce.
  if (!dead() && !contact.sensor) bounce(otherOf(contact).name, contact.angle());
}

// Sets the direction from the side that was touched and does not flip it, so two contacts with one
// wall in a row cannot send the ball back into it. An angle of 0 sends it right, 180 left, -90 up
// and 90 down. Slanted contacts match nothing and are ignored.
void ClonoBossBall::bounce(std::string_view surface, double angle) {
  const bool platform = surface == "platform";
  const bool sideways = (angle == 0 || angle == 180) && (platform || surface == "wall");
  const bool floor = angle == -90 && (platform || surface == "LevelCels");
  const bool ceiling = angle == 90 && surface == "BallRoof";
  if (sideways) {
    goingRight_ = angle == 0;
    cry("bounce");
  } else if (floor || ceiling) {
    goingDown_ = ceiling;
    cry("bounce");
    level_.shakeCam(0.1s, 2);
  }
}

void ClonoBossBall::recover() {
  // Asked first, because the eye counts as open in these phases too and would otherwise get the
  // plain open look. If it has shut since the hit, it is left alone.
  if (actionState == Phase::trembling || actionState == Phase::attacking) {
    attackEye();
  } else if (eyeOpened) {
    openEye();
  }
}

void ClonoBossBall::die() {
  actionState = Phase::dead;
  // The name that `cry("trembling")` builds for boss number 3.
  sounds().stopSound("boss3_trembling");
}

}  // namespace game
