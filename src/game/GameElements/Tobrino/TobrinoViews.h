// The layers in which the hero is drawn, each standing on his feet.
#pragma once

#include "engine/display/AnimationSequence.h"
#include "engine/display/Sprite.h"
#include "game/GameElements/Tobrino/ReviveBar.h"
#include "game/Words.h"

namespace game {

// An animation that keeps the middle of its bottom edge in place, whatever the size of the clip.
class StandingAnimation : public AnimationSequence {
 public:
  StandingAnimation(TextureAtlas sheet, std::string_view clip, double scale);

  void start(std::string_view clip, bool loop = false);
  void advanceTime(Seconds time) override;

  // While set it keeps its frame; then it plays on, or stays paused, as it was.
  bool held = false;
};

class TobrinoViews : public Sprite {
 public:
  TobrinoViews(World world, int player, bool coopMode);

  // On the figure and on its after-image together.
  void startFigure(std::string_view clip, bool loop);
  // Stops or resumes the figure, the after-image and the shield.
  void setMoving(bool moving);
  void showInvulnerable(bool shown);
  // Holds every layer while play stands still, since they run on the global clock.
  void hold(bool held);

  // From back to front.
  StandingAnimation teleportAnim;
  StandingAnimation tobrinoShadow;  // The after-image of invulnerability.
  StandingAnimation anim;           // The figure.
  StandingAnimation fxShoot;        // The muzzle flash and the charge's glow.
  StandingAnimation trap;
  StandingAnimation shield;
  StandingAnimation* fairy = nullptr;  // Only in WonderBoy.
  ReviveBar* reviveBar = nullptr;      // Only in co-op.
};

}  // namespace game
