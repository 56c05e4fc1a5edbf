// The real loudspeaker, on SDL_mixer. Effects are decoded when first played or when prepared, and the longest
// unplayed are let go when too many are; music is streamed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/sdl/Subsystem.h"

struct Mix_Chunk;

namespace platform {

class Limiter;

class MixerAudio final : public AudioDevice {
 public:
  // Every voice plays this much under the volume that it is given, so that a few loud sounds at once fit
  // under full scale; the limiter squeezes a crowd of them.
  static constexpr double HEADROOM = 0.8;

  // Some ninety seconds of sound as the mixer holds it, of the three minutes that the effects of every world
  // come to. Of them, those prepared and not yet played hold at most some seventy seconds, as a level's
  // effects with its world's own come to in the largest world; the rest is left to the others.
  static constexpr std::size_t MAX_DECODED_BYTES = std::size_t{32} << 20;
  static constexpr std::size_t MAX_PREPARED_BYTES = std::size_t{24} << 20;

  // The real device, or after one line in the log a silent one.
  [[nodiscard]] static std::unique_ptr<AudioDevice> openOrStaySilent();

  // Throws StartupError when there is no device.
  MixerAudio();
  ~MixerAudio() override;

  void play(int voice, const SoundClip& clip, Playback playback) override;
  void stop(int voice) override;
  void setPaused(int voice, bool paused) override;
  void setVolume(int voice, double volume) override;

  // Decodes an effect ahead of its play, and keeps it until it has played, unless those prepared and not yet
  // played would hold more than their share with it.
  bool prepare(const SoundClip& clip) override;
  void forgetPrepared() override;

  // What the decoded effects take, and those of them prepared and not yet played.
  [[nodiscard]] std::size_t decodedBytes() const;
  [[nodiscard]] std::size_t preparedBytes() const;
  [[nodiscard]] bool isDecoded(const SoundClip& clip) const;

 private:
  struct Stream;

  struct Decoded {
    SoundClip clip;  // Keeps the address by which it is found from being used again.
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
    std::uint64_t lastPlayed = 0;
    bool waiting = false;  // Prepared and not yet played.
  };

  [[nodiscard]] bool isStreaming(int voice) const;
  Decoded* decode(const SoundClip& clip);
  [[nodiscard]] std::size_t bytesHeld(bool preparedOnly) const;
  void forgetUnplayedBeyondLimit();
  // Whether those prepared and not yet played hold no more than their share with that many bytes more.
  [[nodiscard]] bool fitsPreparedShare(std::size_t bytes) const;
  // What the mixer would hold of the clip decoded.
  [[nodiscard]] std::size_t decodedSize(const SoundClip& clip) const;
  [[nodiscard]] bool isPlaying(const Mix_Chunk* chunk) const;
  void stream(int voice, const SoundClip& clip, Playback playback);

  Subsystem subsystem_;
  std::unique_ptr<Limiter> limiter_;
  std::map<const std::byte*, Decoded> decoded_;
  std::unique_ptr<Stream> stream_;
  std::uint64_t plays_ = 0;
  double bytesPerSecond_ = 0;  // Of the sound as the mixer holds it.
};

}  // namespace platform
