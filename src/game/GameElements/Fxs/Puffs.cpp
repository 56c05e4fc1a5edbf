/*
 * Sets up effects that live for one clip: initialize places the effect and chooses its clip, and
 * the clip's completion sets kill.
 */
#include "game/GameElements/Fxs/Puffs.h"

#include "game/Shortcuts.h"

namespace game {
namespace {

double scatter(double reach) { return std::round(rng().between(-reach, reach)); }

}  // namespace

ClipFx::ClipFx(std::string id, std::string_view firstClip) : Fx(std::move(id)), anim(firstClip) {
  view.addChild(anim);
  anim.onAnimationComplete.add(view, [this](std::string_view) { kill = true; });
}

void FxCriaBirth::initialize(const Params& params) {
  anim.show("cria_birth");
  inverted = params.direction != Direction::right;
  placeOnPixel(params.at);
}

void FxImpact::initialize(const Params& params) {
  setPosition(params.at);
  anim.setScale(params.fxScale == 1 ? rng().between(0.9, 1.1) : params.fxScale);
  // A miss scatters in a flat band, up to 7 across but 2 up or down; a hit spreads up to 8 both
  // ways.
  offsetX = scatter(params.miss ? 7 : 8);
  offsetY = scatter(params.miss ? 2 : 8);
  // below(2) picks 0 or 1, so a miss has two clips and a hit three.
  anim.show(params.miss ? fmt::format("fx_impact_miss_{}", rng().below(2))
                        : fmt::format("fx_impact_{}", rng().below(3)));
  anim.rotation = rng().between(0, 2 * PI);
}

}  // namespace game
