// The dragon of the finale. It has no body: it leans in from the sky to breathe fire and to growl in turn,
// and the level makes of that what it will.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class GameState;

class KunfuMasterBigDragon final : public GameObject {
 public:
  enum class Mode { out, fire, growl, idle, stand, kiss };

  KunfuMasterBigDragon(GameState& level, Vec2 at);

  void update(Seconds timeDelta) override;

  void start() { attack(Mode::fire); }
  // No further attack starts; one that has started goes on to its end.
  void standStill() { state_ = Mode::stand; }
  void kiss();

  [[nodiscard]] Mode state() const { return state_; }
  [[nodiscard]] bool facingRight() const { return inverted; }

  // The fire or the growl, and whether it goes to the right.
  Signal<Mode, bool> onAction;

 private:
  void attack(Mode action);
  void play(std::string_view suffix);
  void animationOver(std::string_view clip);
  void approachSlowly();
  void leanIn(Seconds delay);
  void withdraw();
  void soundAfter(Seconds delay, std::string_view sound);

  GameState& gameState_;
  ActorAnimation anim_;
  Mode state_ = Mode::out;
  int contState_ = 0;
  bool doFire_ = false;
};

}  // namespace game
