/*
 * Drives the boss through a ring of actions: after his entrance he waits, trembles, dives at the
 * hero, rises, rests and bounces about, then trembles again. begin opens each action and act
 * counts its updates, while the entrance and the dive run on tweens whose ends open the next step.
 * Each dive in normal life cracks him further, until one breaks him into his cells. Life and
 * action are separate, so a boss told to stand still goes on moving but takes no more damage and
 * sheds nothing.
 */
#include "game/GameElements/WorldSpecific/Tetris/TetrisClonoBoss.h"

#include <algorithm>

#include "game/GameElements/Categories.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisBossLook.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double ENTRANCE_Y = 115;
constexpr double NORMAL_Y = 100;
constexpr double SMASH_Y = 230;
constexpr double MAX_VELOCITY_X = 50;
constexpr double RETREAT_SPEED = 25;
constexpr int MAX_BROKEN_STATE = 4;

constexpr int TIME_QUIET_ATTACK = frames(20);
// The aim is taken one frame before the dive, so the hero has hardly any time to walk out from
// under it.
constexpr int TIME_TO_AIM = frames(19);
constexpr int TIME_TREMBLING = frames(20);
constexpr int TIME_QUIET = frames(45);
constexpr int TIME_MOVING = frames(240);
// About 0.0032 s a unit, so a dive of 200 units takes some 0.64 s and the speed is alike at any
// distance.
constexpr Seconds DIVE_TIME_PER_UNIT = 0.0022s * 1.12 * 1.3;
constexpr double DIVE_TILT = 0.18;

constexpr Vec2 SHED_OFFSET{0, -60};
constexpr int SMALL_MINION_LIMIT = 100;
constexpr int MINION_LIMIT = 40;

// Without friction, or a wall that it leans on would hold it in the air.
constexpr BodyDef BODY{.width = 78,
                       .height = 100,
                       .filter = {.collisionGroup = Category::BadGuys,
                                  .collisionMask = Category::Level | Category::LevelCels,
                                  .sensorGroup = Category::BadGuys | Category::Boss,
                                  .sensorMask = Category::GoodGuys | Category::Projectile},
                       .material = {.friction = 0},
                       .gravityScale = 0};

}  // namespace

TetrisClonoBoss::TetrisClonoBoss(GameState& level, Vec2 at)
    : WorldEnemy(level, "tetris_boss", Constants::PLATFORM_Z, BODY),
      look_(view.add<TetrisBossLook>()),
      goingRight_(rng().chance(0.5)) {
  setPosition(at);
  start();
}

void TetrisClonoBoss::start() {
  playSound("tetris_boss_appears");
  look_.breathe(gameState.gameJuggler);
  gameState.gameJuggler.tween(*this, 3.5s, Ease::easeOut).to(y, ENTRANCE_Y).onComplete([this] {
    begin(ActionState::quiet_attack);
  });
}

void TetrisClonoBoss::standStill() {
  // Only from normal, so a dead boss is not brought back.
  if (state_ == Life::normal) state_ = Life::stand;
}

// Every action starts from rest.
void TetrisClonoBoss::begin(ActionState action) {
  actionState_ = action;
  // act adds one before it looks, so the first update of an action sees 1.
  contToAction_ = 0;
  velocity = {};
  look_.trembling = action == ActionState::trembling || action == ActionState::retreating;
}

void TetrisClonoBoss::update(Seconds timeDelta) {
  if (state_ != Life::dead) act();
  // Runs for a dead boss too: the end of the bursting clip is what removes him.
  look_.update(timeDelta);
}

void TetrisClonoBoss::act() {
  ++contToAction_;
  switch (actionState_) {
    case ActionState::starting:
    case ActionState::attacking: return;  // Tweens move it.
    case ActionState::quiet_attack:
      if (contToAction_ > TIME_QUIET_ATTACK) startTrembling();
      return;
    case ActionState::trembling: return tremble();
    case ActionState::retreating: return retreat();
    case ActionState::quiet:
      if (contToAction_ > TIME_QUIET) begin(ActionState::moving);
      return;
    case ActionState::moving: return bounceAbout();
  }
}

void TetrisClonoBoss::startTrembling() {
  begin(ActionState::trembling);
  playSound("tetris_boss_trembling");
}

void TetrisClonoBoss::tremble() {
  if (contToAction_ == TIME_TO_AIM) {
    tobrinoAttackPos_ = {gameState.hero(gameState.getClosestTobrinoToX(x)).x, SMASH_Y};
  }
  if (contToAction_ == TIME_TREMBLING) attack();
}

void TetrisClonoBoss::attack() {
  begin(ActionState::attacking);
  // Kept for breakApart, which throws the cells on in the direction of the last dive.
  attackingRight_ = x < tobrinoAttackPos_.x;
  hurts = true;

  const Vec2 dive = tobrinoAttackPos_ - position();
  const Seconds duration = dive.length() * DIVE_TIME_PER_UNIT;
  Juggler& clock = gameState.gameJuggler;
  // Straight down is PI / 2 and gives no tilt; a dive at 45 degrees to the right gives 0.18 * -PI
  // / 4, about -0.14. The tilt is done in the first third of the dive, roughly.
  clock.tween(*this, 0.3 * duration).to(look_.rotation, DIVE_TILT * (dive.angle() - PI / 2));
  clock.tween(*this, duration, Ease::easeIn)
      .to(x, tobrinoAttackPos_.x)
      .to(y, tobrinoAttackPos_.y)
      .onComplete([this] { endAttack(); });
}

void TetrisClonoBoss::endAttack() {
  // Counted before the check below, so the dive that takes this past 4 is the one that breaks him.
  if (state_ == Life::normal) ++brokenState_;
  hurts = false;
  playSound("tetris_boss_smash");
  if (brokenState_ > MAX_BROKEN_STATE) return breakApart();
  startRetreat();
}

void TetrisClonoBoss::startRetreat() {
  begin(ActionState::retreating);
  onImpact.dispatch(Impact::attack);
  playSound("tetris_boss_back");
  gameState.gameJuggler.tween(*this, 0.8s).to(look_.rotation, 0);
  // The impact, the sound and the rise happen in any case; the crack and the cells only in normal
  // life.
  if (state_ != Life::normal) return;

  look_.showDamage(brokenState_);
  // One mayor and one media leave on opposite sides; chance only decides which goes where.
  const bool bigGoesRight = rng().chance(0.5);
  shed(bigGoesRight ? CellKind::mayor : CellKind::media, Direction::right, SHED_OFFSET, Impulse::cria);
  shed(bigGoesRight ? CellKind::media : CellKind::mayor, Direction::left, SHED_OFFSET, Impulse::cria);
}

void TetrisClonoBoss::retreat() {
  velocity = {0, -RETREAT_SPEED};
  if (y >= NORMAL_Y) return;
  // Put back exactly on the line, so the overshoot of the last step doesn't carry over into the
  // next round.
  y = NORMAL_Y;
  hurts = true;
  begin(ActionState::quiet);
}

void TetrisClonoBoss::bounceAbout() {
  // Sideways speed is set anew on each update, so a wall needs only to flip goingRight_. The max
  // caps the upward speed alone.
  velocity = {goingRight_ ? MAX_VELOCITY_X : -MAX_VELOCITY_X,
              std::max(velocity.y + ACCEL_Y, -MAX_VELOCITY_Y)};
  if (velocity.y > 0) hurts = true;
  // When the time is up he still bounces on until he is at NORMAL_Y or above, so that a dive
  // starts from high up.
  if (contToAction_ > TIME_MOVING && y <= NORMAL_Y) startTrembling();
}

void TetrisClonoBoss::breakApart() {
  onImpact.dispatch(Impact::death);
  // Stops act, so no further action can begin while the frame flies apart.
  state_ = Life::dead;
  velocity = {};
  look_.rotation = 0;
  // The real cells appear where the drawn ones were, and burst hides those in the same call.
  for (const auto& [offset, kind] : TetrisBossLook::CELLS) {
    shed(kind, attackingRight_ ? Direction::right : Direction::left, offset, Impulse::boss_tetris);
  }
  group = Constants::CEL_MOCO_Z;
  look_.burst([this] { kill = true; });
}

void TetrisClonoBoss::shed(CellKind kind, Direction direction, Vec2 offset, Impulse impulse) {
  gameState.createMinion(
      kind, {.startingDirection = direction, .x = x + offset.x, .y = y + offset.y, .impulsoInicial = impulse},
      kind == CellKind::menor ? SMALL_MINION_LIMIT : MINION_LIMIT, "cel_cria_birth");
}

void TetrisClonoBoss::handleBeginContact(const Contact& contact) {
  if (auto* shot = contact.otherAs<Projectile>()) return meetShot(*shot);
  // Walls and floor count only while he bounces about; in a dive the tween alone decides where he
  // ends.
  if (actionState_ != ActionState::moving) return;

  const std::string& other = otherOf(contact).name;
  if (other == "wall") {
    // The normal's sign picks the way that he goes on: right when its x is positive, otherwise
    // left.
    goingRight_ = contact.normal.x > 0;
  } else if (other == "LevelCels") {
    velocity.y = -MAX_VELOCITY_Y;
    // Harmless on the way up; bounceAbout sets this again once he falls.
    hurts = false;
    playSound("tetris_boss_bounce");
    onImpact.dispatch(Impact::bounce);
  }
}

void TetrisClonoBoss::meetShot(Projectile& shot) {
  const double bottom = y + height() / 2;
  // While he is still wholly above the court, shots go on as if he weren't there.
  if (bottom < Constants::GAME_TOP) return;
  if (!shot.passesThrough()) shot.kill = true;
  // Fire is used up like other shots that don't pass through, but leaves no puff or sound. No shot
  // touches brokenState_; only his own dives wear him down.
  if (shot.id == Weapon::fire) return;
  gameState.createFxImpact({shot.x, bottom}, true);
  playSound("tetris_boss_impact");
}

}  // namespace game
