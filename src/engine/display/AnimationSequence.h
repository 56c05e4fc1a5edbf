// An image that plays the clips of an atlas by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Juggler.h"
#include "engine/display/Image.h"

namespace engine {

class AnimationSequence : public Image, public Animatable {
 public:
  static constexpr double DEFAULT_FPS = 30;

  // Starts playing `firstClip`. It runs on `juggler` whether or not it is on the stage.
  AnimationSequence(Juggler& juggler, TextureAtlas atlas, std::string_view firstClip, bool loop = false);

  double fps = DEFAULT_FPS;

  // At the end of every pass, looping or not, with the clip's name. A listener may play another clip.
  Signal<std::string_view> onAnimationComplete;

  // Makes the clips of a further atlas playable.
  void addAtlas(TextureAtlas atlas) { atlases_.push_back(std::move(atlas)); }

  // Always starts from the first frame, and ends a pause. Without `loop` it stays on its last frame. A
  // missing clip is reported and plays as one blank frame, so whatever waits for its end still goes on.
  void play(std::string_view clip, bool loop = false);
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  // Pauses on the first frame.
  void stop();

  [[nodiscard]] std::string_view currentAnimation() const { return clip_ ? clip_.name() : missingClip_; }
  [[nodiscard]] bool isPlaying() const { return !paused_ && !finished_; }

  [[nodiscard]] int numFrames() const { return clip_ ? clip_.frameCount() : 1; }
  [[nodiscard]] int currentFrame() const { return frame_; }
  // Counts from 0 and is clamped to the clip. A clip that had ended plays on from there.
  void setCurrentFrame(int frame);

  void advanceTime(Seconds time) override;

 private:
  [[nodiscard]] Texture find(std::string_view clip) const;
  void show(int frame);
  void completePass();

  Juggler& juggler_;
  std::vector<TextureAtlas> atlases_;
  Texture clip_;
  std::string missingClip_;
  int frame_ = 0;
  double frameAge_ = 0;  // The part of the frame's time that has passed.
  bool loop_ = false;
  bool paused_ = false;
  bool finished_ = false;
  const Clip* toldClip_ = nullptr;  // The clip whose frame the frame cache was last told of.
};

}  // namespace engine
