/*
 * Builds a falling piece out of unit boxes and runs it from its fall to its removal. The
 * constructor settles the kind first, then the weight of the fall, then the turn, which lays out
 * the body and picks the picture. From then on update() handles falling, wandering, the power to
 * hurt and ageing, in that order. Contacts act between updates through the same state: they change
 * the gravity, move the age forward or set `kill`.
 */
#include "game/GameElements/WorldSpecific/Tetris/TetrisPiece.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/GameElements/Categories.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/GameElements/Tobrino.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/TetrisGameState.h"

namespace game {
namespace {

constexpr double CLEARANCE = 0.6;  // Lets a piece slide past one in the next column.
constexpr int TURNS = 4;
constexpr int SCORE = 50;

constexpr double WANDER_LIMIT_Y = 131.5;
constexpr int TIME_MOVE = frames(24);
constexpr double DIVE_CHANCE = 0.1;
constexpr double GRAY_SPEED = 90;
constexpr double HURT_SPEED = 60;
constexpr int HURT_DELAY = frames(2);
constexpr double HASTE_AFTER_HIT = 0.36;

// Each kind before it is turned, row by row. A shape without rows is one solid box.
struct Shape {
  int columns;
  int rows;
  std::string_view blocks;
};
constexpr std::array<Shape, 8> SHAPES{{{2, 2, ""},
                                       {1, 4, ""},
                                       {3, 2, ".#.###"},
                                       {3, 2, ".####."},
                                       {3, 2, "##..##"},
                                       {3, 2, "#..###"},
                                       {3, 2, "..####"},
                                       {1, 1, ""}}};

BodyDef bodyOf(bool gray) {
  using namespace Category;
  // Gray blocks leave Tetris out of their mask, so they drop through stacked pieces and stop only
  // for the level or the hero.
  return {.filter = {.collisionGroup = Tetris,
                     .collisionMask = (gray ? NO_CATEGORIES : Tetris) | LevelCels | Level | GoodGuys,
                     .sensorGroup = BadGuys,
                     .sensorMask = Category::Projectile},
          .material = {.friction = 5, .density = 1.6}};
}

bool isNear(double degrees, double vertical) { return std::abs(degrees - vertical) < 20; }

// The landing sounds take turns, from one level to the next.
class LandingSounds final : public Singleton<LandingSounds> {
 public:
  void playPiece() { play("tetris_piece_drop", dropSoundN_, {1, 2, 3}); }
  void playRetroPiece() { play("tetris_greenpiece_drop", dropGreenSoundN_, {1, 2, 3}); }
  void playRetroBar() { play("tetris_greenbar_drop", dropGreenBarSoundN_, {1, 2, 0}); }

 private:
  // The counter picks the suffix and then moves on, so the bar sounds run 1, 2, 0, 1 and so on.
  static void play(std::string_view sound, std::size_t& played, const std::array<int, 3>& order) {
    playSound(fmt::format("{}_{}", sound, order.at(played++ % order.size())));
  }

  std::size_t dropSoundN_ = 0;
  std::size_t dropGreenSoundN_ = 0;
  std::size_t dropGreenBarSoundN_ = 0;
};

}  // namespace

// below(GRAY) draws from 0 to 6, so a random piece is never gray. `x` only selects a column here:
// 3.7 units gives column 3, and turnTo() works out the real position.
TetrisPiece::TetrisPiece(TetrisGameState& world, const Params& params)
    : WorldEnemy(world, "tetris_piece", Constants::WORLD_CHARACTER_Z, bodyOf(params.gray)),
      id(params.gray ? GRAY : static_cast<Kind>(rng().below(GRAY))),
      world_(world),
      img_(view.add<Image>()),
      velY_(world.pieceVel),
      xGridPos_(static_cast<int>(std::floor(params.x / UNIT))),
      lifeFrames_(frames(params.lifeTime)),
      makeScreenShake_(params.makeScreenShake),
      old_(world.piecesOld()),
      intelligent_(params.intelligent) {
  y = params.y;
  chooseFall(params);
  turnTo(id == GRAY ? 0 : rng().below(TURNS));
}

// The boxes are laid out afresh for each turn, which keeps their sides exactly upright.
void TetrisPiece::buildBody() {
  const Shape& shape = SHAPES.at(id);
  if (shape.blocks.empty()) return body.setBox(2 * halfSize().x - CLEARANCE, 2 * halfSize().y);
  for (int cell = 0; cell < std::ssize(shape.blocks); ++cell) {
    if (shape.blocks[cell] != '#') continue;
    const int row = cell / shape.columns;
    // Offsets count from the middle of a 3 by 2 shape, which holds for every shape that has rows.
    // Cell 4 is column 1, row 1, so it lies at (0, 0.5) units; one quarter turn takes it to (-0.5,
    // 0).
    Vec2 at = Vec2{cell % shape.columns - 1.0, row - 0.5} * UNIT;
    for (int turn = 0; turn < rotationN_; ++turn) at = {-at.y, at.x};
    const bool first = shape.blocks.find('#') == static_cast<std::size_t>(cell);
    first ? body.setBox(UNIT - CLEARANCE, UNIT, at) : body.addBox(UNIT - CLEARANCE, UNIT, at);
  }
}

void TetrisPiece::chooseFall(const Params& params) {
  // The first match wins, so the retro look outweighs the other settings. With a fall factor of 2,
  // a wandering piece gets a gravity scale of 0.05 * 2 = 0.1.
  const double weight = old_ ? 0.1 : intelligent_ ? 0.05 : params.gray ? 0.03 : params.rain ? 1.5 : 1;
  body.gravityScale = weight * velY_;
  if (!intelligent_) return;

  willAccelerate_ = rng().chance(0.5);
  // One wanderer in ten drops straight down instead, at a scale that ignores the world's fall
  // factor.
  if (rng().chance(DIVE_CHANCE)) {
    intelligent_ = false;
    body.gravityScale = 1.5;
  }
}

Vec2 TetrisPiece::halfSize() const {
  const Shape& shape = SHAPES.at(id);
  const Vec2 half{shape.columns * UNIT / 2, shape.rows * UNIT / 2};
  return rotationN_ % 2 == 0 ? half : Vec2{half.y, half.x};
}

// Also puts the piece back on the column in which it appeared, with its blocks on the grid.
void TetrisPiece::turnTo(int rotationN) {
  rotationN_ = rotationN;
  buildBody();
  // A piece an odd number of blocks wide has its centre in the middle of a column, an even one on
  // a grid line. T is 3 wide upright and 2 wide on its side; O is 2 wide at every turn, hence the
  // exception.
  const bool oddWidth = id != O && rotationN % 2 == 0;
  x = xGridPos_ * UNIT + (oddWidth ? UNIT / 2 : 0);
  keepInArena();
  showPicture();
}

void TetrisPiece::keepInArena() { x = std::clamp(x, halfSize().x, Constants::STAGE_WIDTH - halfSize().x); }

// Each turn has a picture of its own, so that the light always comes from the same side.
void TetrisPiece::showPicture() {
  img_.texture =
      texture(fmt::format("{}piece_{}_{}", old_ ? "retro_" : "", static_cast<int>(id), rotationN_));
  img_.alignPivot();
}

void TetrisPiece::setOld(bool old) {
  old_ = old;
  showPicture();
}

void TetrisPiece::update(Seconds /*timeDelta*/) {
  updateFall();
  if (intelligent_ && canMove_) wander();
  if (!disappearing_) {
    updateHurts();
    updateLife();
  }
  if (disappearing_ && !blink_.update(view.alpha)) kill = true;
}

void TetrisPiece::updateFall() {
  // Wandering ends for good at this height. Half of the wanderers then speed up: with a fall
  // factor of 2 the scale becomes 3 * 2 + 1.5 = 7.5.
  if (intelligent_ && y >= WANDER_LIMIT_Y) {
    intelligent_ = false;
    if (willAccelerate_) body.gravityScale = 3 * velY_ + 1.5;
  }
  // A piece that a contact has just made is still at rest, without having landed on anything.
  const bool justMade = contExisting_ == 0;
  // A piece that no longer moves down counts as landed. Nothing sets `canMove_` again, so it
  // cannot wander afterwards even if its support goes.
  if (velocity.y <= 0 && !justMade) {
    canMove_ = false;
    body.gravityScale = 1;
  }
  // Set afresh at each update, so gravity never builds up speed in a gray block.
  if (id == GRAY) velocity.y = GRAY_SPEED;
}

void TetrisPiece::wander() {
  // A step restarts the wait, but a turn does not, so a step may follow a turn on the very next
  // frame. `justRotated_` starts true and is cleared only by a step, so a piece steps before its
  // first turn and never turns twice in a row.
  if (++contMove_ <= TIME_MOVE) return;
  if (rng().chance(0.5)) {
    x += rng().chance(0.5) ? UNIT : -UNIT;
    keepInArena();
    contMove_ = 0;
    justRotated_ = false;
  } else if (!justRotated_) {
    justRotated_ = true;
    if (id == O) return;
    playSound("tetris_piece_move");
    // Adding 3 turns it back by one quarter without going below zero: from 0 it gives 3.
    turnTo((rotationN_ + (rng().chance(0.5) ? 1 : TURNS - 1)) % TURNS);
  }
}

// Either state must last longer than the delay before `hurts` changes, so a brief jolt neither
// arms nor disarms the piece.
void TetrisPiece::updateHurts() {
  if (velocity.y > HURT_SPEED) {
    contToStopHurting_ = 0;
    if (++contToHurt_ > HURT_DELAY) hurts = true;
  } else {
    contToHurt_ = 0;
    if (++contToStopHurting_ > HURT_DELAY) hurts = false;
  }
}

void TetrisPiece::updateLife() {
  if (++contExisting_ <= lifeFrames_) return;
  disappearing_ = true;
  hurts = canMove_ = false;
  if (id == GRAY) kill = true;
}

bool TetrisPiece::hurtsOnTouch(const Contact& contact) const { return hurts && isNear(contact.angle(), 90); }

void TetrisPiece::handleBeginContact(const Contact& contact) {
  if (y + halfSize().y < Constants::GAME_TOP) return;

  if (auto* shot = contact.otherAs<Projectile>()) {
    // A shot that has already hit something cannot break a second piece.
    if (!shot->hasCollided) meetShot(*shot);
  } else if (contact.otherAs<Tobrino>()) {
    if (isNear(contact.angle(), -90)) damagedTobrino();
    if (id == GRAY) kill = true;
  } else if (otherOf(contact).name == "LevelCels") {
    land();
  }
}

// A piece that cannot break uses up the shot, with two exceptions: fire is ignored altogether, and
// a continued weapon leaves its mark but is not consumed.
void TetrisPiece::meetShot(Projectile& shot) {
  if (breakable()) {
    gameState.createFxImpact(position(), false, 1.5);
    return matar();
  }
  if (shot.id == Weapon::fire) return;
  if (shot.id != Weapon::continued) shot.consume();
  gameState.createFxImpact({shot.x, y + halfSize().y}, true);
}

// It does not stay on the hero's head.
void TetrisPiece::damagedTobrino() {
  // updateLife() adds one before it compares, so the blinking starts on the third update from
  // here: a life of 300 goes 299, 300, 301.
  contExisting_ = lifeFrames_ - 2;
  blink_.hasten(HASTE_AFTER_HIT);
}

void TetrisPiece::land() {
  body.gravityScale = 1;
  if (id == GRAY) {
    if (makeScreenShake_) world_.shakeScreenFromGray();
    kill = true;
  }

  LandingSounds& landing = LandingSounds::getInstance();
  if (!old_) return landing.playPiece();
  if (id != GRAY) return landing.playRetroPiece();
  // In the retro look only the block that speaks for its bar is heard, so a whole bar makes one
  // sound.
  if (makeScreenShake_) landing.playRetroBar();
}

void TetrisPiece::matar() {
  // Several hits before the removal score only once. A gray block can still get here by touching
  // an invulnerable hero; it scores, but is not recorded as a destroyed kind.
  if (kill) return;
  if (id != GRAY) GameData::getInstance().markPieceAsDestroyed(id);
  gameState.addToScore(SCORE, position());
  playSound("tetris_piece_destroy");
  kill = true;
}

}  // namespace game
