// The base of every enemy cell: it hops across the arena at a steady pace, takes hits and dies.
//
// Gravity does not act on a cell. It sets its own velocity every frame, and the physics only tells it what it
// has run into.
#pragma once

#include <optional>

#include "engine/scene/PhysicsObject.h"
#include "game/GameElements/Clonocells/CellLook.h"
#include "game/GameElements/Clonocells/CellRecords.h"
#include "game/GameElements/Clonocells/Flicker.h"
#include "game/GameElements/Clonocells/RankGear.h"

namespace game {

class GameState;

// A cell stands still in both bounces, until the clip ends and it takes off.
enum class CellState { normal, bounce_floor, bounce_platform, dead };

class Clonocelula : public PhysicsObject {
 public:
  using Params = CellParams;

  // What `isNearPos` answers for a cell that is no target.
  static constexpr double FAR_AWAY = 1000;
  static constexpr double PLATFORM_BOUNCE = 0.7;  // Of the floor's.
  // Without a floor, a cell that has fallen past this line comes back from the top,
  static constexpr double WRAP_LINE = 282;
  static constexpr double WRAP_SPEED = 0.1;  // at this much of its maximum speed.

  // ---- Life and motion: Clonocelula.cpp ----
  virtual void initialize(const Params& params);
  void update(Seconds timeDelta) final;
  void handleBeginContact(const Contact& contact) override;

  virtual void freeze();
  void unfreeze();
  // Wraps a bare cell in snow again, unless it is bouncing or has only just broken out.
  void reNevar();

  // Whether some of it is below the top of the play field. Until then nothing can shoot it.
  [[nodiscard]] bool isOnSight() const;
  // Its distance from `point` for a shot that seeks a target other than the cell numbered `excluded`.
  [[nodiscard]] double isNearPos(Vec2 point, int excluded) const;

  // ---- Hits: ClonocelulaHits.cpp ----
  // Takes a hit, and answers whether that killed it.
  bool lastimar(const CellHit& hit);
  // For a child just made, whose parent's killer had this much damage to spare.
  void startWithLessLives(int lessLives);

  // ---- The pill: ClonocelulaGhost.cpp ----
  // In the Pacman world the three sizes are ghosts, which only the pill makes slow, blue and mortal. These do
  // nothing to any other cell.
  void activatePill();
  void startFlickering();
  void deactivatePill();

  [[nodiscard]] int cellN() const { return cellN_; }  // No other cell of the level has it.
  [[nodiscard]] CellState state() const { return state_; }
  [[nodiscard]] bool isDead() const { return state_ == CellState::dead; }
  [[nodiscard]] Rank rank() const { return rank_; }
  [[nodiscard]] bool freezed() const { return freezed_; }
  [[nodiscard]] bool nevada() const { return nevada_; }  // It is a snowball.
  [[nodiscard]] bool pillOn() const { return pillOn_; }
  [[nodiscard]] bool shrugsOffHits() const { return isGhost() && !pillOn_; }
  [[nodiscard]] bool goingRight() const { return goingRight_; }
  [[nodiscard]] Drop drop() const { return powerUpToCreate; }  // What it asks for when it dies.
  [[nodiscard]] bool armorOn() const { return gear_.armorOn(); }
  // The hits that it can still survive. Once it is dead, minus the damage that its killer had to spare.
  [[nodiscard]] int lives() const { return lives_; }

  // Its motion as it is now, which the pill slows.
  [[nodiscard]] double speed() const;
  [[nodiscard]] int maxVelocityY() const;
  [[nodiscard]] double maxFallSpeed() const;
  [[nodiscard]] double accelerationY() const;  // Added to the velocity at every frame.
  [[nodiscard]] double bounceSpeed() const;    // From the floor.
  [[nodiscard]] int bounceFramesLeft() const;  // In a bounce.

  const CellTraits& traits;

 protected:
  // `kindTraits` must outlive the cell.
  Clonocelula(GameState& level, const CellTraits& kindTraits);

  // ---- Hooks for the kinds ----
  // The rules of one frame. The clips move on after it.
  virtual void step();
  virtual void animate(Pose pose);
  virtual void animationOver(Pose pose);
  // A bounce has ended; `floor` is false for one on a platform.
  virtual void endBouncing(bool /*floor*/) {}
  // The extra damage of a shot, or nothing if the kind is proof against it.
  [[nodiscard]] virtual std::optional<int> damageOf(const CellHit& hit) const;
  // It has survived a hit.
  virtual void colorize() {}
  // Whether the death that it has just met leaves children, which `crearHijos` makes when the clip ends.
  [[nodiscard]] virtual bool splits() const { return false; }
  virtual void crearHijos() {}
  // At a death that is neither by fire nor a snowball's.
  virtual void crearDrop() {}

  // Whether it is in the air and awake, which is when a kind's own timers run.
  [[nodiscard]] bool isFlying() const { return state_ == CellState::normal && !freezed_; }
  // Dies in `pose`, with no reward.
  void perish(Pose pose);
  void hideGear() { gear_.distinctive.visible = false; }
  // A level waits for its special item, so a death that drops nothing else still drops that.
  void dropSpecialItem();

  GameState& gameState;
  CellLook look;
  Drop powerUpToCreate = Drop::random;

 private:
  void dress();
  void place(Vec2 at, Direction direction);
  void wrapAround();
  void move();
  void meetSurface(std::string_view surface, double angle);
  void land(CellState bounce);
  void takeOff();
  void breakOutOfSnow();
  [[nodiscard]] const CellTraits::Hop& hop() const;
  [[nodiscard]] double pace() const;
  [[nodiscard]] double speedFactor() const;

  void resetLives(bool justOutOfSnow);
  void countRecovery();
  void meetShot(Projectile& shot);
  void survive(const CellHit& hit);
  void die(const CellHit& hit);
  void countKill(const CellHit& hit);
  void knockUp(double speed);

  void dressAsGhost(int variant);
  void flicker();
  [[nodiscard]] bool isGhost() const;

  RankGear gear_;
  int cellN_ = 0;
  CellState state_ = CellState::normal;
  Rank rank_ = Rank::none;
  bool goingRight_ = false;
  std::optional<Impulse> impulsoInicial_;  // Spent by the first update; no hit counts before that.
  bool freezed_ = false;
  Vec2 prevVel_;  // Kept over a freeze.
  bool nevada_ = false;

  int lives_ = 0;
  int hurtFrames_ = 0;  // Both count down, and hits are ignored until they have run out.
  int immuneFrames_ = 0;
  bool bornInmunity_ = false;  // The immunity is that of leaving a snowball.

  bool pillOn_ = false;
  Color ghostColor_ = WHITE;
  std::optional<Flicker> flicker_;
};

}  // namespace game
