/*
 * Adds up the juggler's steps and shows the frame due at that time.
 */
#include "engine/display/Video.h"

namespace engine {

Video::Video(Juggler& juggler, Texture clip) : Image(std::move(clip)) { juggler.add(life(), *this); }

void Video::skip() {
  if (ended_) return;
  // Set before the dispatch, so that a handler calling skip() does not signal again.
  ended_ = true;
  onEnd.dispatch();
}

void Video::advanceTime(Seconds time) {
  if (paused_ || ended_) return;
  time_ += time;
  const int frame = static_cast<int>((time_ + TIME_MARGIN).count() * FPS);
  if (frame >= texture.frameCount()) return skip();
  texture = texture.withFrame(frame);
}

}  // namespace engine
