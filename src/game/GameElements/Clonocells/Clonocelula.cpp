/*
 * Drives a cell by rewriting its velocity at every frame, while contacts steer it, land it or hurt
 * it. update runs step and then the clips. A landing changes the state, which makes move hold the
 * cell still; the end of the bounce clip comes back through animationOver to takeOff, and the end
 * of a death clip sets kill. initialize has to come first, as it sets the state, freeze and snow
 * flags that the rest read.
 */
#include "game/GameElements/Clonocells/Clonocelula.h"

#include <algorithm>
#include <utility>

#include "game/GameElements/Categories.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"
#include "game/General/Singleton.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double SPEED_X = 44;
constexpr double ACCELERATION = 11;  // For each frame at 30 a second.
constexpr double FALL_LIMIT = 0.8;   // Of the maximum speed.
constexpr double GENTLE_FALL_LIMIT = 0.5;
constexpr double WALL_CLEARANCE = 2;
constexpr double SNOWBALL_SPIN = PI / 30;

// The solid part and the sensor have masks of their own, so handleBeginContact first asks which of
// them touched.
constexpr Filter FILTER{
    .collisionGroup = Category::BadGuys,
    .collisionMask = Category::Level | Category::LevelCels | Category::Projectile,
    .sensorGroup = Category::BadGuys,
    .sensorMask = Category::GoodGuys | Category::Projectile | Category::Axe | Category::Vaus};

// All cells take turns through the same three takes of a sound, from one level to the next.
struct SoundTurns : Singleton<SoundTurns> {
  // Answers the old turn and stores the next: 0, 1, 2 and then 0 again.
  static int next(int& turn) { return std::exchange(turn, (turn + 1) % 3); }

  int bounce = 0;
  int resnow = 0;
};

// Positive means upwards here; step negates it, as y grows downwards.
double upwardSpeedOf(Impulse impulse) {
  switch (impulse) {
    case Impulse::normal: return Constants::CLONO_BIRTH_SPEED_Y;
    case Impulse::cria: return 2 * Constants::CLONO_BIRTH_SPEED_Y;
    case Impulse::boss_tetris: return 200;
    default: return 0;
  }
}

std::string bounceSound(World world, bool snowy) {
  if (snowy) return "snowbros_cel_bounce";
  if (world == World::Arkanoid) return "arkanoid_cel_bounce";
  return fmt::format("cel_bounce_{}", 1 + SoundTurns::next(SoundTurns::getInstance().bounce));
}

}  // namespace

Clonocelula::Clonocelula(GameState& level, const CellTraits& kindTraits)
    : PhysicsObject(level, std::string(kindTraits.name), kindTraits.layer,
                    {.width = kindTraits.size.x,
                     .height = kindTraits.size.y,
                     .filter = FILTER,
                     .material = {.friction = 0},
                     .gravityScale = 0}),
      traits(kindTraits),
      gameState(level),
      look(view, kindTraits, level.world),
      gear_(*this, level) {
  look.anim.onAnimationComplete.add(view, [this](std::string_view) { animationOver(look.pose()); });
}

void Clonocelula::initialize(const Params& params) {
  cellN_ = gameState.cellCont++;
  state_ = CellState::normal;
  rank_ = params.rank;
  powerUpToCreate = params.powerUpToCreate;
  impulsoInicial_ = params.impulsoInicial;
  freezed_ = gameState.celsFreezed;
  prevVel_ = {};
  nevada_ = params.nevada;
  pillOn_ = false;
  flicker_.reset();
  resetLives(params.inmunity);

  gear_.reset();
  dress();
  place(params.at, params.startingDirection);
}

void Clonocelula::dress() {
  if (nevada_) return look.reset(CellLook::Skin::snow, std::nullopt, WHITE);
  if (rank_ == Rank::none) return look.reset(CellLook::Skin::plain, std::nullopt, WHITE);

  // The first of the three faces leaves no room for headgear.
  const bool bareheaded = rank_ == Rank::basic || rank_ == Rank::armored;
  // below(3) gives 0 to 2 and 1 + below(2) gives 1 or 2, which leaves out face 0.
  const int variant = bareheaded ? rng().below(3) : 1 + rng().below(2);
  if (isGhost()) return dressAsGhost(variant);
  look.reset(CellLook::Skin::plain, variant, WHITE);
}

void Clonocelula::place(Vec2 at, Direction direction) {
  goingRight_ = direction == Direction::random ? rng().chance(0.5) : direction == Direction::right;
  inverted = goingRight_;
  offsetX = offsetY = view.rotation = 0;

  // Keeps the whole cell off the walls: one 40 wide has a margin of 22, so its centre starts at
  // least 22 from either side. std::clamp needs an arena no narrower than two margins.
  const double margin = width() / 2 + WALL_CLEARANCE;
  const double left = gameState.lateralWidth;
  x = std::clamp(at.x, left + margin, left + gameState.arena.playableWidth - margin);
  y = std::clamp(at.y, Constants::GAME_ROOF, Constants::GAME_FLOOR);
}

void Clonocelula::update(Seconds timeDelta) {
  step();
  look.anim.update(timeDelta);
  gear_.distinctive.update(timeDelta);
}

void Clonocelula::step() {
  countRecovery();
  gear_.countFrame();
  if (nevada_ && isFlying()) view.rotation += perFrame(SNOWBALL_SPIN);
  wrapAround();
  flicker();

  // The exchange empties the impulse, so it is spent once, and before move, which adds the first
  // acceleration to it.
  if (const std::optional<Impulse> impulse = std::exchange(impulsoInicial_, std::nullopt)) {
    // freezed_ is already set for a cell born into a freeze, so this pauses its pictures but saves
    // no velocity.
    if (freezed_) freeze();
    velocity.y = -upwardSpeedOf(*impulse) / speedFactor();
  }
  move();
}

void Clonocelula::wrapAround() {
  const Arena& arena = gameState.arena;
  if (arena.toroidealX) {
    const double left = -width() / 3;
    const double right = gameState.lateralWidth + arena.playableWidth + width() / 3;
    if (x < left || x > right) x = x < left ? right : left;
  }
  if (arena.toroidealY && y > WRAP_LINE + height() / 2) {
    // A cell 40 high at y 303 is past 302 and moves to 303 - 322 = -19, just entering at the top.
    y -= WRAP_LINE + height();
    velocity.y = maxVelocityY() * WRAP_SPEED;
  }
}

void Clonocelula::move() {
  if (isFlying()) {
    // Set afresh at every frame, so a wall has only to flip goingRight_.
    velocity.x = goingRight_ ? speed() : -speed();
    // Rising and falling have different limits: with a maximum of 217 and the 0.8 limit, up stops
    // at 217 and down at 173.6.
    velocity.y = std::clamp<double>(velocity.y + accelerationY(), -maxVelocityY(), maxFallSpeed());
  } else {
    velocity = {};
  }
}

void Clonocelula::handleBeginContact(const Contact& contact) {
  if (isDead()) return;
  PhysicsObject& other = otherOf(contact);
  // Solid contacts end here, even above the visible field; hits come through the sensor and count
  // only in sight.
  if (!contact.sensor) return meetSurface(other.name, contact.angle());
  if (!isOnSight()) return;

  if (auto* shot = other.as<Projectile>()) {
    meetShot(*shot);
  } else if (const auto* hazard = other.as<WorldEnemy>(); hazard && hazard->hitsCells()) {
    lastimar({.byWorldEnemy = true});
  }
}

void Clonocelula::meetSurface(std::string_view surface, double angle) {
  const bool platform = surface == "platform";
  const bool paddle = surface == "vaus";
  // Read as the way the surface pushes the cell: 0 right, 180 left, 90 down, -90 up. Other angles
  // change nothing.
  if (angle == 0 || angle == 180) {
    if (platform || paddle || surface == "wall") goingRight_ = angle == 0;
  } else if (angle == 90) {
    if (platform || surface == "roof") velocity.y = 0;
  } else if (angle == -90 && state_ == CellState::normal) {
    // The test for normal keeps a second contact from starting the bounce over.
    if (platform) land(CellState::bounce_platform);
    if (paddle || surface == "LevelCels") land(CellState::bounce_floor);
  }
}

void Clonocelula::land(CellState bounce) {
  animate(Pose::bounce);
  state_ = bounce;
  playSound(bounceSound(gameState.world, nevada_));
  view.rotation = 0;
  gear_.land();
}

void Clonocelula::takeOff() {
  // Read before the state changes at the end, which comes last so that endBouncing still sees the
  // bounce.
  const bool floor = state_ == CellState::bounce_floor;
  animate(Pose::idle);
  // A floor bounce of 250 becomes 175 from a platform.
  velocity.y = -bounceSpeed() * (floor ? 1 : PLATFORM_BOUNCE);
  gear_.takeOff();
  endBouncing(floor);
  state_ = CellState::normal;
}

// A frozen cell holds its pose, but still flinches and dies.
void Clonocelula::animate(Pose pose) {
  // A repeated pose is left to run, but a new hit starts the flinch again.
  if (pose == look.pose() && pose != Pose::hit) return;
  look.show(pose);
  if (freezed_ && !isDead() && pose != Pose::hit) look.anim.pause();
}

void Clonocelula::animationOver(Pose pose) {
  // pose is a copy, so the calls below can change the look without upsetting the later tests.
  if (pose == Pose::bounce) takeOff();
  if (pose == Pose::hit) animate(Pose::idle);
  if (pose == Pose::divide) nevada_ ? breakOutOfSnow() : crearHijos();
  if (isDead()) kill = true;
}

void Clonocelula::freeze() {
  if (isDead()) return;
  // Only the first freeze saves the velocity; a second would overwrite it with zero.
  if (!std::exchange(freezed_, true)) prevVel_ = std::exchange(velocity, {});
  if (look.pose() != Pose::hit) look.anim.pause();
  gear_.openArmor();
  gear_.distinctive.pause();
}

void Clonocelula::unfreeze() {
  if (isDead() || !std::exchange(freezed_, false)) return;
  velocity = prevVel_;
  look.anim.resume();
  gear_.distinctive.resume();
}

void Clonocelula::reNevar() {
  if (state_ != CellState::normal || nevada_ || bornInmunity_) return;
  nevada_ = true;
  hideGear();
  playSound(fmt::format("snowbros_cell_resnow{}", SoundTurns::next(SoundTurns::getInstance().resnow)));
  look.reset(CellLook::Skin::snow, std::nullopt, WHITE);
  if (freezed_) look.anim.pause();
}

// The snow world turns `nevada` around, so the cell that it makes of this request is bare. It carries the
// snowball's drop, but a cross comes out with an ordinary one.
void Clonocelula::breakOutOfSnow() {
  if (!gameState.inPlay()) return dropSpecialItem();
  const Drop drop = traits.kind == CellKind::cruz ? Drop::random : powerUpToCreate;
  gameState.createCell(traits.kind, {.startingDirection = goingRight_ ? Direction::right : Direction::left,
                                     .x = x - gameState.lateralWidth,
                                     .y = y,
                                     .rank = rank_,
                                     .powerUpToCreate = drop,
                                     .nevada = true,
                                     .invulnerabilidadPostNieve = true});
}

bool Clonocelula::isOnSight() const { return y > Constants::GAME_TOP - height() / 2; }

double Clonocelula::isNearPos(Vec2 point, int excluded) const {
  return isDead() || !isOnSight() || cellN_ == excluded ? FAR_AWAY : (position() - point).length();
}

const CellTraits::Hop& Clonocelula::hop() const {
  return gameState.world == World::Arkanoid ? traits.arkanoidHop : traits.hop;
}

double Clonocelula::pace() const { return pillOn_ ? Constants::VEL_SLOW_FACTOR : 1; }

double Clonocelula::speedFactor() const { return hop().speedFactor / pace(); }

double Clonocelula::speed() const { return SPEED_X * pace(); }

int Clonocelula::maxVelocityY() const { return static_cast<int>(traits.maxVelocityY * pace()); }

double Clonocelula::maxFallSpeed() const {
  const bool gentle = gameState.world == World::Arkanoid && !Main::hard;
  return maxVelocityY() * (gentle ? GENTLE_FALL_LIMIT : FALL_LIMIT);
}

// Divided twice where speeds are divided once, so the hop keeps its height: at half pace the
// take-off speed halves, the pull falls to a quarter, and the rise takes twice as long.
double Clonocelula::accelerationY() const { return perFrame(ACCELERATION) / (speedFactor() * speedFactor()); }

int Clonocelula::bounceFramesLeft() const { return frames(look.anim.numFrames() - look.anim.currentFrame()); }

// Factor 1.3 and speed 325 give 325 / 1.3 = 250 without the pill.
double Clonocelula::bounceSpeed() const { return hop().bounceSpeed / speedFactor(); }

}  // namespace game
