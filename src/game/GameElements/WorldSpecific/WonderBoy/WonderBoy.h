// The boy who runs across the foot of the island again and again, throwing axes behind him. In the finale
// two of them meet in a duel: a slow walk-in, a standoff, a draw, and ever slower passes.
#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class WonderBoyGameState;

enum class RunnerState { longRun, shortRun, waiting, idle, end };
enum class Gait { run, skating, olli, idle };

class WonderBoy final : public GameObject {
 public:
  struct Params {
    double y = 0;  // Of his top edge.
    int difficulty = 0;
    bool adventureBoy = false;  // The other look; in the duel, the one who tells the level.
    bool levelX = false;        // The duel.
    bool levelXCoop = false;    // The duel, against two heroes.
  };

  static constexpr double MARGIN = 50;  // How far off the screen he waits and turns.
  static constexpr double THROW_HEIGHT = 24;

  WonderBoy(WonderBoyGameState& level, const Params& params);

  void update(Seconds timeDelta) override;

  // On the left he comes in running right, and the reverse.
  void startOn(bool left);
  void activateLong() { state = RunnerState::longRun; }
  void activateShort();
  void animateRun() { animate(Gait::run); }
  void animateSkating() { animate(Gait::skating); }
  void animateOlli() { animate(Gait::olli); }

  [[nodiscard]] bool facingRight() const { return !inverted; }
  [[nodiscard]] Gait gait() const { return currentAnim_; }
  // Units a frame, at 30 a second.
  [[nodiscard]] double speed() const { return velX_; }

  RunnerState state = RunnerState::longRun;
  int contToShoot = 0;
  bool stopRunning = false;  // He does not come back.
  bool levelX;
  bool levelXCoop;

 private:
  void animate(Gait gait);
  void drawTimeToRun();
  void drawTimeToShoot();
  void comeBack();
  void runLong();
  void runShort();
  void standOff();
  void stand();
  void shoot();
  // Moves him on, and tells whether he has gone off the screen.
  bool advance();

  WonderBoyGameState& island_;
  ActorAnimation anim_;
  const bool adventureBoy_;
  int difficulty_;
  int contToStartRunning_ = 0;
  int timeToRun_ = 0;  // Frames at 30 a second, as is the next.
  int timeToShoot_ = 0;
  double posToRun_ = 0;
  double velX_ = 0;
  Gait currentAnim_ = Gait::run;
  bool firstCrazyTime_ = false;
  int contIdle_ = 0;
};

}  // namespace game
