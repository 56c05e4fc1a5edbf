// A paddle of Paddle Court. The computer or the player moves it by setting its place; in the finale it can
// take the look of the hero or of the cells, and swallow one small cell.
#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"
#include "game/Words.h"

namespace game {

enum class PaddleKind { normal, tobrino, dede, clono };
constexpr auto wordsOf(PaddleKind) { return words("normal", "tobrino", "dede", "clono"); }

enum class PaddleState { idle, dash_up, dash_down, impacted, lost };
constexpr auto wordsOf(PaddleState) { return words("idle", "dash_up", "dash_down", "impacted", "lost"); }

class PongPaddle final : public WorldEnemy {
 public:
  static constexpr int SPEED_NORMAL = 5;  // For each frame at 30 a second.
  static constexpr int SPEED_DASH = 12;
  static constexpr int FRAMES_DASH = 5;
  static constexpr double HEIGHT = 50;
  static constexpr double TOP = 53;  // The bounds of its middle.
  static constexpr double BOTTOM = 249;

  PongPaddle(GameState& level, Vec2 at);
  ~PongPaddle() override;

  // Takes this look, with the clip of the change. The hero's look is Dede's in his pyjamas.
  void colorize(PaddleKind newKind);
  void stayIdle();
  // With `speed` it moves too; else it only shows the move.
  void moveUp(bool speed = false);
  void moveDown(bool speed = false);
  // Without a direction, the way it last moved.
  void dash(std::optional<bool> down = {});
  void lostPoint();
  // From now on it swallows the first small cell that touches it.
  void makeSpecial();

  void update(Seconds timeDelta) override;
  void handleBeginContact(const Contact& contact) override;

  [[nodiscard]] PaddleKind kind() const { return kind_; }
  [[nodiscard]] std::string_view currentAnimation() const { return anim_.currentAnimation(); }
  [[nodiscard]] int currentFrame() const { return anim_.currentFrame(); }

  bool active = false;  // It moves, and keeps to the court.
  bool specialTouch = false;
  bool lastMovedDown = false;
  Signal<> onSpecialTouched;

 private:
  [[nodiscard]] bool skinned() const { return kind_ != PaddleKind::normal; }
  void play(std::string_view action);
  void keep(std::string_view action);
  void animationOver(std::string_view clip);
  void swallow(GameObject& cell);

  ActorAnimation anim_;
  PaddleKind kind_ = PaddleKind::normal;
  PaddleState state_ = PaddleState::idle;
  int contDash_ = 0;
};

}  // namespace game
