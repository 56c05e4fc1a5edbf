// The station's giant sweet machine, whose globe is full of cells. She cannot be hit: she teleports from side
// to side and spits until she is clean.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class GameState;

enum class HeadAction { spit, vomit_1, vomit_2, finished };

enum class HeadState {
  out,
  starting,
  waiting,
  idle,
  attack_start,
  attack,
  idle_second_attack,
  hide,
  teleporting_out,
  hidden,
  teleporting_in,
  finished,
  teleporting_out_finished,
  teleporting_in_finished,
  kiss,
  kissing,
  stand,
};

class ArkanoidHead final : public GameObject {
 public:
  explicit ArkanoidHead(GameState& level);

  void update(Seconds timeDelta) override;

  // She comes in, and waits for `activate`.
  void start();
  void activate() { state_ = HeadState::idle; }
  // She comes back to blow kisses.
  void cheer();
  void standStill() { state_ = HeadState::stand; }

  [[nodiscard]] HeadState state() const { return state_; }
  // Where her cells come out. She faces left unless she is `inverted`.
  [[nodiscard]] Vec2 mouth() const;

  Signal<HeadAction> onAction;

 private:
  void step();
  [[nodiscard]] bool counterPasses(int framesAt30);
  void restartCounter(HeadState next);
  void startAttack();
  void endAttack();
  void changeSides();
  void teleportIn();
  void teleportOut(HeadState next);
  void teleport(std::string_view way);
  void faceOver(std::string_view clip);
  [[nodiscard]] std::string faceClip(std::string_view move) const;
  [[nodiscard]] std::string eyesClip(std::string_view move) const;

  GameState& level_;
  ActorAnimation back_;
  ActorAnimation eyes_;  // The cells that look out of her globe.
  ActorAnimation anim_;  // Her face.

  HeadState state_ = HeadState::out;
  int contState_ = 0;
  int timeToEndAttack_ = 0;
  int clonoStateN_ = 0;  // Spits done, short of the last.
  bool doSpit_ = true;
  bool doFirstVomit_ = true;
  bool clean_ = false;
};

}  // namespace game
