// The ghost of the finale. Green, it roams the wrapping floor and chases a hero who comes near; after the
// super pill it turns blue, flees, and is caught by a touch. It hurts and is caught through the level.
#pragma once

#include <array>

#include "engine/scene/PhysicsObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class GameState;

class PacmanGhost final : public PhysicsObject {
 public:
  static constexpr double WIDTH = 36;
  static constexpr double HEIGHT = 38;
  static constexpr double CHASE_REACH = 120;   // A green ghost chases a hero nearer than this.
  static constexpr double FLIGHT_REACH = 200;  // A blue ghost flees a hero nearer than this.

  explicit PacmanGhost(GameState& level);

  void initialize();
  void update(Seconds timeDelta) override;
  void handleBeginContact(const Contact& contact) override;
  void handleEndContact(const Contact& contact) override;

  // With two heroes it gives them more of a chance.
  void makeSlower();
  void appear();
  // A step towards the nearer of the heroes at these places, or away from it once blue; `x2` only with two.
  void updatePos(double x1, std::optional<double> x2 = {});
  // Its bite has told: it stops to eat.
  void successfullyHurted();
  // The super pill has been taken.
  void activatePill();

  // The shorter way between two places on the wrapping floor.
  [[nodiscard]] static double ringDistance(double a, double b);

  [[nodiscard]] bool azulado() const { return azulado_; }
  [[nodiscard]] bool appearing() const { return appearing_; }
  [[nodiscard]] bool eating() const { return eating_; }
  [[nodiscard]] bool tilting() const { return tilting_; }
  [[nodiscard]] bool caught() const { return caught_; }
  [[nodiscard]] std::string_view currentAnim() const { return currentAnim_; }
  // Its move in the last frame, in units: negative to the left.
  [[nodiscard]] double stride() const { return stride_; }

  bool move = false;  // It steps, and can hurt or be caught.

  Signal<int> onBite;  // The green ghost touches that hero.
  Signal<> onCaught;   // An invulnerable hero has caught the blue ghost.
  Signal<> onGone;     // Its death is over; it leaves the level next.

 private:
  void show(std::string_view clip, bool loop = true);
  void animationOver(std::string_view clip);
  void stepBlue(double target);
  void stepGreen(double target);
  void head(double target);
  void wander();
  void drawWanderPeriod();
  void die();
  void bite();

  ActorAnimation anim_;
  std::string currentAnim_;
  bool azulado_ = false;
  bool appearing_ = false;
  bool eating_ = false;
  bool tilting_ = false;
  bool caught_ = false;
  std::array<bool, 2> touching_{};
  int contTilting_ = 0;
  int contToChangeDir_ = 0;
  int timeToChangeDir_ = 0;
  double vel_ = 0;
  double stride_ = 0;
  double velNormal_;
  double velFast_;
  double velTilt_;
  int biteSoundN_ = 0;
};

}  // namespace game
