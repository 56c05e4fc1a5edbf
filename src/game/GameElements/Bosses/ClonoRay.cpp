/*
 * Plays the flash, then the beam's start, idle and end clips, each step set off by the completion
 * of the clip before. Subclasses hook in through strike, cease and finish.
 */
#include "game/GameElements/Bosses/ClonoRay.h"

#include <algorithm>

#include "game/States/GameStates/BossGameState.h"

namespace game {

ClonoRay::ClonoRay(BossGameState& level, std::string objectName, Vec2 at, const std::string& clips, int plays)
    : GameObject(std::move(objectName), Constants::RAY_Z),
      level_(level),
      beam_(view.add<ActorAnimation>("Boss", clips + "_start")),
      flash_(view.add<ActorAnimation>("Boss", "fx_bola_poder")),
      clips_(clips),
      playsLeft_(plays),
      warning_((flash_.numFrames() + beam_.numFrames()) / AnimationSequence::DEFAULT_FPS) {
  setPosition(at);
  beam_.stop();
  beam_.visible = false;
  beam_.onAnimationComplete.add(*this, [this](std::string_view clip) { animationOver(clip); });
  flash_.onAnimationComplete.add(*this, [this](std::string_view) {
    flash_.visible = false;
    beam_.visible = true;
    beam_.resume();
  });
}

void ClonoRay::update(Seconds timeDelta) {
  age_ += timeDelta;
  // The beam goes first, so when the flash ends in this update the beam starts to advance only in
  // the next one.
  beam_.update(timeDelta);
  flash_.update(timeDelta);
}

Seconds ClonoRay::timeToStrike() const { return std::max(warning_ - age_, Seconds{}); }

void ClonoRay::animationOver(std::string_view clip) {
  if (clip.ends_with("_start")) {
    beam_.play(clips_ + "_idle", true);
    strike();
  } else if (clip.ends_with("_end")) {
    kill = true;
    // With 10 plays, the tenth completion of the idle clip starts the end clip, and the damage box
    // is ended at once, before the beam has faded.
    finish();
  } else if (--playsLeft_ == 0) {
    beam_.play(clips_ + "_end");
    cease();
  }
}

void ClonoRay::cease() { level_.endRayCollisionBox(); }

}  // namespace game
