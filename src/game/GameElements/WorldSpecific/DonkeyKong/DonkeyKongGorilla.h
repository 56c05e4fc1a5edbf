// Trevor, the gorilla of two finales. He harms nobody himself: he announces each beat of his routine, and the
// level turns the beats into shakes, barrels and cells.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

enum class GorillaAction { bounce, punch1, punch2, punch3, jump };

class DonkeyKongGorilla final : public GameObject {
 public:
  // He waits above the screen, and will land with his feet at `landing`. The guest of the Tetris finale
  // punches once and then hops out to the right, where he is removed.
  explicit DonkeyKongGorilla(Vec2 landing, bool tetris = false);

  void update(Seconds timeDelta) override;

  // Drops him in.
  void start();
  // Begins the routine: punches and jumps by turns, with a rest before each.
  void activate();
  // No further action starts; one under way plays to its end.
  void standStill() { state_ = Stance::stand; }
  void win();

  Signal<GorillaAction> onAction;

 private:
  enum class Stance { out, fall, bounce, stand, idle, punch, jump, win };

  void fall();
  void rest();
  void clipEnded(std::string_view clip);
  void strike(GorillaAction blow, std::string_view sound, std::string_view recoil);
  void endPunch();
  void startJump();
  void hop();
  void endHop();

  const bool tetris_;
  const double normalY_;
  Stance state_ = Stance::out;
  double velY_;
  int contState_ = 0;  // Frames of this rest.
  int timeToAction_;
  bool doPunch_ = true;
  int jumpCont_ = 0;
  ActorAnimation anim_;
};

}  // namespace game
