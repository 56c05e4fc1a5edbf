/*
 * Plays one clip on two mirrored pictures, swaying in a loop or jerking once. Nothing here goes
 * back from the jerk to the sway, so the owner must call sway again.
 */
#include "game/GameElements/Bosses/Tentacles.h"

#include <fmt/format.h>

namespace game {
namespace {

std::string swayClipOf(std::string_view boss) { return fmt::format("clono_{}_tentacle_01", boss); }

}  // namespace

Tentacles::Tentacles(std::string_view boss, const Layout& layout)
    : swayClip_(swayClipOf(boss)),
      hitClip_(fmt::format("clono_{}_tentacle_hit", boss)),
      frameOffset_(layout.frameOffset),
      left_(add<ActorAnimation>("Boss", swayClip_)),
      right_(add<ActorAnimation>("Boss", swayClip_)) {
  left_.alignPivot(HAlign::left, VAlign::top);
  left_.setPosition(layout.leftX, layout.top);
  right_.alignPivot(HAlign::right, VAlign::top);
  right_.setPosition(layout.rightX, layout.top);
  // Mirrored about its right edge, the picture extends to the right of its x, which makes rightX
  // its left edge.
  right_.scaleX = -1;
  sway();
}

FirstShown Tentacles::firstShown(std::string_view boss, const Layout& layout) {
  return {swayClipOf(boss), layout.frameOffset};
}

void Tentacles::sway() {
  left_.play(swayClip_, true);
  right_.play(swayClip_, true);
  // Set after play, which starts the clip from its beginning.
  right_.setCurrentFrame(frameOffset_);
}

void Tentacles::jerk() {
  left_.play(hitClip_);
  right_.play(hitClip_);
}

void Tentacles::update(Seconds timeDelta) {
  left_.update(timeDelta);
  right_.update(timeDelta);
}

}  // namespace game
