#include "platform/sdl/MixerAudio.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Log.h"
#include "platform/MutedStream.h"
#include "platform/StartupError.h"
#include "platform/audio/Limiter.h"

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;  // 23 ms.
constexpr int FOR_EVER = -1;
constexpr const char* NO_DEVICE = "no audio device";

SDL_RWops* readerOf(const SoundClip& clip) {
  return SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
}

int toMixer(double volume) {
  return static_cast<int>(std::lround(volume * MixerAudio::HEADROOM * MIX_MAX_VOLUME));
}

// The mixer adds the voices up in floating point, so a sum past full scale is still whole when the limiter
// gets it; in whole numbers, each voice added would have clipped it.
void limitMix(int /*channel*/, void* stream, int bytes, void* limiter) {
  static_cast<Limiter*>(limiter)->process(
      {static_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace

std::unique_ptr<AudioDevice> MixerAudio::openOrStaySilent() {
  try {
    const MutedStream muted(stderr);  // ALSA prints a screenful about each card that it does not find.
    return std::make_unique<MixerAudio>();
  } catch (const StartupError& error) {
    log("playing without sound: {}", error.what());
    return std::make_unique<SilentAudio>();
  }
}

struct MixerAudio::Stream {
  int voice;
  SoundClip clip;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

MixerAudio::MixerAudio() : subsystem_(SDL_INIT_AUDIO, NO_DEVICE) {
  if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_F32SYS, STEREO, BUFFER_SAMPLES) != 0) failWithSdlError(NO_DEVICE);
  Mix_AllocateChannels(VOICES);
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) != 0) {
    bytesPerSecond_ = static_cast<double>(rate) * channels * SDL_AUDIO_BITSIZE(format) / CHAR_BIT;
  }
  if (format == AUDIO_F32SYS) {
    limiter_ = std::make_unique<Limiter>(rate, channels);
    // Run on the whole mix, music included, before anything that watches what goes to the device.
    Mix_RegisterEffect(MIX_CHANNEL_POST, limitMix, nullptr, limiter_.get());
  } else {
    log("the mixer works in whole numbers: loud moments may clip");
  }
}

MixerAudio::~MixerAudio() {
  Mix_UnregisterEffect(MIX_CHANNEL_POST, limitMix);
  stream_.reset();
  decoded_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

void MixerAudio::play(int voice, const SoundClip& clip, Playback playback) {
  stop(voice);
  if (playback.streamed) return stream(voice, clip, playback);
  if (Mix_Chunk* chunk = decode(clip)->chunk.get()) {
    setVolume(voice, playback.volume);
    Mix_PlayChannel(voice, chunk, playback.loops ? FOR_EVER : 0);
  }
}

void MixerAudio::stop(int voice) {
  if (isStreaming(voice)) stream_.reset();
  Mix_HaltChannel(voice);
}

void MixerAudio::setPaused(int voice, bool paused) {
  if (isStreaming(voice)) return paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  paused ? Mix_Pause(voice) : Mix_Resume(voice);
}

void MixerAudio::setVolume(int voice, double volume) {
  isStreaming(voice) ? Mix_VolumeMusic(toMixer(volume)) : Mix_Volume(voice, toMixer(volume));
}

bool MixerAudio::isStreaming(int voice) const { return stream_ && stream_->voice == voice; }

std::size_t MixerAudio::decodedBytes() const { return bytesHeld(false); }

std::size_t MixerAudio::preparedBytes() const { return bytesHeld(true); }

std::size_t MixerAudio::bytesHeld(bool preparedOnly) const {
  std::size_t bytes = 0;
  for (const auto& [address, decoded] : decoded_) {
    if (decoded.chunk && (decoded.waiting || !preparedOnly)) bytes += decoded.chunk->alen;
  }
  return bytes;
}

bool MixerAudio::isDecoded(const SoundClip& clip) const {
  const auto found = decoded_.find(clip.bytes().data());
  return found != decoded_.end() && found->second.chunk;
}

// One at hand already, as played in the level before, waits too, within the share; one that could not be
// decoded is not tried again.
bool MixerAudio::prepare(const SoundClip& clip) {
  const auto found = decoded_.find(clip.bytes().data());
  if (found != decoded_.end()) {
    Decoded& decoded = found->second;
    const std::size_t bytes = decoded.chunk ? decoded.chunk->alen : 0;
    if (decoded.waiting || fitsPreparedShare(bytes)) decoded.waiting = true;
    return false;
  }
  if (!fitsPreparedShare(decodedSize(clip))) return false;
  decode(clip)->waiting = true;
  return true;
}

void MixerAudio::forgetPrepared() {
  for (auto& [address, decoded] : decoded_) decoded.waiting = false;
  forgetUnplayedBeyondLimit();
}

bool MixerAudio::fitsPreparedShare(std::size_t bytes) const {
  return preparedBytes() + bytes <= MAX_PREPARED_BYTES;
}

std::size_t MixerAudio::decodedSize(const SoundClip& clip) const {
  return static_cast<std::size_t>(clip.length().count() * bytesPerSecond_);
}

MixerAudio::Decoded* MixerAudio::decode(const SoundClip& clip) {
  auto found = decoded_.find(clip.bytes().data());
  if (found == decoded_.end()) {
    Decoded decoded{clip, {Mix_LoadWAV_RW(readerOf(clip), SDL_TRUE), Mix_FreeChunk}};
    if (!decoded.chunk) log("cannot decode a sound: {}", Mix_GetError());
    found = decoded_.emplace(clip.bytes().data(), std::move(decoded)).first;
  }
  found->second.lastPlayed = ++plays_;
  found->second.waiting = false;
  forgetUnplayedBeyondLimit();
  return &found->second;
}

// The one about to play is the latest played, and is kept. Those prepared that have not played yet are kept
// too, within their share of the limit.
void MixerAudio::forgetUnplayedBeyondLimit() {
  for (std::size_t bytes = decodedBytes(); bytes > MAX_DECODED_BYTES;) {
    auto oldest = decoded_.end();
    for (auto entry = decoded_.begin(); entry != decoded_.end(); ++entry) {
      const bool older = oldest == decoded_.end() || entry->second.lastPlayed < oldest->second.lastPlayed;
      if (older && entry->second.lastPlayed != plays_ && !entry->second.waiting &&
          !isPlaying(entry->second.chunk.get()))
        oldest = entry;
    }
    if (oldest == decoded_.end()) return;
    bytes -= oldest->second.chunk ? oldest->second.chunk->alen : 0;
    decoded_.erase(oldest);
  }
}

// A paused voice counts as playing.
bool MixerAudio::isPlaying(const Mix_Chunk* chunk) const {
  for (int voice = 0; voice < VOICES; ++voice) {
    if (Mix_Playing(voice) && Mix_GetChunk(voice) == chunk) return true;
  }
  return false;
}

void MixerAudio::stream(int voice, const SoundClip& clip, Playback playback) {
  stream_ = std::make_unique<Stream>(
      Stream{voice, clip, {Mix_LoadMUSType_RW(readerOf(clip), MUS_OGG, SDL_TRUE), Mix_FreeMusic}});
  setVolume(voice, playback.volume);
  if (!stream_->music || Mix_PlayMusic(stream_->music.get(), playback.loops ? FOR_EVER : 1) != 0) {
    log("cannot play a piece of music: {}", Mix_GetError());
  }
  // The mixer's pause would outlast the piece that it was meant for.
  Mix_ResumeMusic();
}

}  // namespace platform
