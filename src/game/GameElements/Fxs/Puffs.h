// The effects that are one clip, played once.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Fxs/Fx.h"
#include "game/GameElements/PlayWords.h"

namespace game {

class ClipFx : public Fx {
 public:
  void update(Seconds timeDelta) final { anim.update(timeDelta); }

 protected:
  ClipFx(std::string id, std::string_view firstClip);

  ActorAnimation anim;
};

// The puff out of which a cell is born.
class FxCriaBirth final : public ClipFx {
 public:
  struct Params {
    Vec2 at;
    Direction direction = Direction::right;
  };

  explicit FxCriaBirth(GameState& /*level*/) : ClipFx("cria_birth", "cria_birth") {}

  void initialize(const Params& params);
};

// The spark of a hit.
class FxImpact final : public ClipFx {
 public:
  struct Params {
    Vec2 at;
    bool miss = false;   // The hit did nothing.
    double fxScale = 1;  // At exactly 1 it varies a little.
  };

  explicit FxImpact(GameState& /*level*/) : ClipFx("fx_explode", "fx_impact_0") {}

  void initialize(const Params& params);
};

}  // namespace game
