// The base of the three bosses: a one-eyed creature that goes round a cycle of phases, and can be hurt only
// while its eye is open.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Bosses/BossPart.h"
#include "game/GameElements/FirstShown.h"

namespace game {

class ClonoBoss : public BossPart {
 public:
  void update(Seconds timeDelta) override;
  void lastimar(int livesDown) final;
  [[nodiscard]] bool exposed() const final { return eyeOpened && !dead(); }
  [[nodiscard]] bool dead() const { return lives == 0; }

  void openEye() { showOpenEye("open"); }
  void attackEye() { showOpenEye("attack"); }
  void closeEye();

  const int totalLives;
  bool eyeOpened = false;
  Signal<> onDead;

 protected:
  struct Traits {
    std::string name;  // Its clips are "clono_<name>_eye_...",
    int number;        // and its sounds "boss<number>_...".
    int lives;         // On normal and hardcore.
    BodyDef body;
  };

  ClonoBoss(BossGameState& level, const Traits& traits);

  // The shut eye of boss `name`, with which it is made, at the frame that it rests at.
  [[nodiscard]] static FirstShown shutEyeOf(std::string_view name);

  // One frame of the phase in which it is.
  virtual void act() = 0;
  // It has taken a hit and lives on; it has got over it; it has taken the last.
  virtual void flinch() {}
  virtual void recover() = 0;
  virtual void die() = 0;
  [[nodiscard]] virtual bool drifts() const { return true; }

  // Once `innerSprite_` is filled: centres it on the body and starts the breathing.
  void start(std::span<const Breath> breathing = SLOW_BREATHING);
  // Counts a frame of the phase. True, and the count starts again, once it has lasted more than `at30`.
  [[nodiscard]] bool waited(int at30);
  void showEye(std::string_view look, bool loop = false);
  void showOpenEye(std::string_view look);
  void cry(std::string_view sound) const;
  [[nodiscard]] double nearestHeroX() const;

  Sprite& innerSprite_;
  ActorAnimation& eye_;
  Vec2 originViewPos_;  // Where the picture rests, from the middle of the body.
  int contToAction_ = 0;

 private:
  static constexpr Breath SLOW_BREATHING[]{{1s, {0.98, 1}}, {1s, {1, 0.98}}};

  const int number_;
};

}  // namespace game
