#include "engine/display/AnimationSequence.h"

#include <algorithm>

#include "engine/core/Missing.h"
#include "engine/display/Renderer.h"

namespace engine {

AnimationSequence::AnimationSequence(Juggler& juggler, TextureAtlas atlas, std::string_view firstClip,
                                     bool loop)
    : juggler_(juggler), atlases_{std::move(atlas)} {
  play(firstClip, loop);
}

Texture AnimationSequence::find(std::string_view clip) const {
  for (const TextureAtlas& atlas : atlases_) {
    if (Texture found = atlas.findTexture(clip)) return found;
  }
  return {};
}

void AnimationSequence::play(std::string_view clip, bool loop) {
  clip_ = find(clip);
  if (!clip_) {
    missingClip_ = clip;
    reportMissing("clip", missingClip_);
  }
  loop_ = loop;
  paused_ = false;
  setCurrentFrame(0);
  juggler_.add(life(), *this);  // The clock may have been purged since the last time.
}

void AnimationSequence::stop() {
  pause();
  setCurrentFrame(0);
}

void AnimationSequence::setCurrentFrame(int frame) {
  finished_ = false;
  frameAge_ = 0;
  toldClip_ = nullptr;  // The clip's frames may have been asked from another.
  show(std::clamp(frame, 0, numFrames() - 1));
}

void AnimationSequence::show(int frame) {
  frame_ = frame;
  texture = clip_ ? clip_.withFrame(frame) : Texture();
  // Past its first frame the clip may not have been drawn yet, as where it was set there or played on while
  // hidden or outside the window: the frame cache is told, once for each clip played and for each frame set.
  Renderer* renderer = Renderer::current();
  if (frame > 0 && renderer && toldClip_ != &clip_.clip()) {
    toldClip_ = &clip_.clip();
    renderer->frames().prepareClip(texture);
  }
}

void AnimationSequence::advanceTime(Seconds time) {
  if (!isPlaying()) return;
  frameAge_ += time.count() * fps;
  const Lease alive = life().lease();
  while (alive.valid() && isPlaying() && frameAge_ >= 1 - TIME_MARGIN.count() * fps) {
    frameAge_ -= 1;
    if (frame_ + 1 < numFrames()) {
      show(frame_ + 1);
    } else {
      completePass();
    }
  }
}

void AnimationSequence::completePass() {
  if (loop_) {
    show(0);
  } else {
    finished_ = true;
  }
  if (clip_) return onAnimationComplete.dispatch(clip_.name());
  // A copy, as a listener may play another missing clip.
  onAnimationComplete.dispatch(std::string(missingClip_));
}

}  // namespace engine
