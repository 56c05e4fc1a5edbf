// The effects that are a few words, which rise and fade.
#pragma once

#include "engine/display/TextField.h"
#include "game/GameElements/Fxs/Fx.h"

namespace game {

class FloatingText : public Fx {
 public:
  void update(Seconds timeDelta) final;

 protected:
  // `fade` is the opacity lost in a frame at 30 a second.
  FloatingText(double boxWidth, const std::string& font, double fade);

  void show(Vec2 at, std::string words, Color color);

 private:
  TextField txt_;
  const double fade_;
  int contToAlpha_ = 0;
};

// The points just scored.
class FxScore final : public FloatingText {
 public:
  struct Params {
    Vec2 at;
    int score = 0;
  };

  explicit FxScore(GameState& level);

  void initialize(const Params& params);
};

// The name of what was just picked up.
class FxPowerUp final : public FloatingText {
 public:
  struct Params {
    Vec2 at;
    std::string id;  // The key of the text.
  };

  explicit FxPowerUp(GameState& level);

  void initialize(const Params& params);
};

}  // namespace game
