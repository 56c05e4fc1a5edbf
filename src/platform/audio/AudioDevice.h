// The loudspeaker: a fixed number of voices. It only obeys; what counts as playing is the engine's affair.
#pragma once

#include "platform/audio/SoundClip.h"

namespace platform {

struct Playback {
  double volume = 1;
  bool loops = false;
  // Decoded while it plays, for music. One voice streams at a time: a new one silences the last.
  bool streamed = false;
};

class AudioDevice {
 public:
  static constexpr int VOICES = 32;

  virtual ~AudioDevice() = default;

  // Replaces whatever `voice` (0 to VOICES - 1) was playing.
  virtual void play(int voice, const SoundClip& clip, Playback playback) = 0;
  virtual void stop(int voice) = 0;
  virtual void setPaused(int voice, bool paused) = 0;
  virtual void setVolume(int voice, double volume) = 0;
  // Gets an effect ready to play at once, where the device would get it ready when it is first played, and
  // answers whether that took decoding it now. A device that decodes effects then keeps this one decoded
  // until it has played, or until forgetPrepared(); one that has no room left for it leaves it to be decoded
  // as it plays.
  virtual bool prepare(const SoundClip& /*clip*/) { return false; }
  // What was prepared and has not played is let go as any other effect from now on.
  virtual void forgetPrepared() {}
};

// For a machine without sound, and for runs without a window.
class SilentAudio final : public AudioDevice {
 public:
  void play(int, const SoundClip&, Playback) override {}
  void stop(int) override {}
  void setPaused(int, bool) override {}
  void setVolume(int, double) override {}
};

}  // namespace platform
