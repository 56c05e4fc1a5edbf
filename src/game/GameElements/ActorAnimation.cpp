/*
 * Runs clips on a private clock and realigns the pivot after each clip change, so that a clip of
 * another size stays centred.
 */
#include "game/GameElements/ActorAnimation.h"

#include "game/Shortcuts.h"

namespace game {

ActorAnimation::ActorAnimation(std::string_view firstClip) : ActorAnimation("game", firstClip) {}

ActorAnimation::ActorAnimation(std::string_view sheet, std::string_view firstClip)
    : AnimationSequence(clock, atlas(sheet), firstClip) {
  alignPivot();
}

void ActorAnimation::show(std::string_view clip, bool loop) {
  play(clip, loop);
  alignPivot();
}

}  // namespace game
