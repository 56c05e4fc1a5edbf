// Every sound and piece of music, played by id. Loudness is own volume x group volume x master volume.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DecodingPace.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "platform/audio/AudioDevice.h"

namespace engine {

using platform::SoundClip;

// The groups that always exist. What is in BGM is streamed, and one such sound is heard at a time.
inline constexpr std::string_view GROUP_UI = "UI";
inline constexpr std::string_view GROUP_SFX = "SFX";
inline constexpr std::string_view GROUP_BGM = "BGM";

struct SoundOptions {
  std::string_view group = GROUP_SFX;
  bool permanent = false;  // The last to be cut short when the voices run out.
  bool loops = false;
  double volume = 1;
};

// Whether a sound is playing is counted in steps against its length and never asked of the device, so a
// run is the same with or without one. An id that is not registered does nothing and is not playing.
class SoundManager {
 public:
  using Ids = std::initializer_list<std::string_view>;

  explicit SoundManager(platform::AudioDevice& device);
  ~SoundManager();

  // The id of every sound that is asked for, also of a copy heard as the one that has just started.
  Signal<std::string_view> onPlayed;

  void addGroup(std::string_view group);
  // Ids may share a clip, and still have their own volume and playing state. An empty clip is reported as
  // missing when it is played.
  void addSound(std::string_view id, SoundClip clip, const SoundOptions& options = {});
  // Gives a registered id other data, or none, and keeps its group, options and own volume. It stops the id
  // unless the data is the same. An id that is not registered stays so.
  void setClip(std::string_view id, SoundClip clip);
  [[nodiscard]] bool hasSound(std::string_view id) const { return sounds_.contains(id); }
  // Every id registered, in name order.
  [[nodiscard]] std::vector<std::string_view> ids() const;

  // An effect overlaps itself, up to a few copies, unless one has only just started. A looping sound that is
  // already on just goes on.
  void playSound(std::string_view id);
  // Gets these effects ready to play at once, in the time that frames leave (see prepareUntil), as a loading
  // screen waits: where the device decodes an effect when it is first played, that takes the step in which
  // it plays. Where the last time between frames was none, one a step is got ready in the step instead.
  // Music, streamed, needs none. What an earlier call asked for and has not played is let go as any other
  // effect from now on, and what it left unprepared is not prepared.
  void prepareSounds(std::span<const std::string_view> ids);
  // Gets what prepareSounds() asked for ready, in turn, while the time left before `deadline` covers what the
  // next one is expected to take (see DecodingPace::needed).
  void prepareUntil(std::chrono::steady_clock::time_point deadline);
  void stopSound(std::string_view id);
  void pauseSound(std::string_view id);
  void resumeSound(std::string_view id);
  // A paused sound is not playing.
  [[nodiscard]] bool soundIsPlaying(std::string_view id) const;

  // Stops the paused ones too.
  void stopAll(Ids except = {});
  void pauseAll(Ids except = {});
  void resumeAll();

  // Volumes run from 0 to 1 and act at once on what is playing. Tween one with Tween::fromTo.
  void setVolume(std::string_view id, double volume);
  [[nodiscard]] double volume(std::string_view id) const;
  void setGroupVolume(std::string_view group, double volume);
  void setGroupMuted(std::string_view group, bool muted);
  void setMasterVolume(double volume);
  [[nodiscard]] double masterVolume() const { return masterVolume_; }
  // The product of the three, or 0 in a muted group.
  [[nodiscard]] double loudness(std::string_view id) const;

  void advanceTime(Seconds time);

 private:
  struct Group {
    double volume = 1;
    bool muted = false;
  };

  struct Sound {
    SoundClip clip;
    std::string group;
    bool permanent = false;
    bool loops = false;
    double volume = 1;
  };

  struct Voice {
    const Sound* sound = nullptr;  // Null while the voice is free.
    Seconds played{};
    bool paused = false;
  };

  [[nodiscard]] const Sound* find(std::string_view id) const;
  [[nodiscard]] double loudness(const Sound& sound) const;
  [[nodiscard]] bool isAmong(const Sound& sound, Ids ids) const;
  [[nodiscard]] bool justStarted(const Sound& sound) const;
  [[nodiscard]] int chooseVoice(const Sound& sound) const;
  // Calls `visit` with the number and the sound of every voice in use.
  template <class Visit>
  void forEachVoice(Visit visit) const;
  void start(const Sound& sound);
  void stop(int voice);
  void setPaused(int voice, bool paused);
  void applyVolumes();

  platform::AudioDevice& device_;
  std::map<std::string, Group> groups_;
  std::map<std::string, Sound, std::less<>> sounds_;
  std::array<Voice, platform::AudioDevice::VOICES> voices_;
  std::deque<SoundClip> toPrepare_;
  // What the headers of a file cost to read, as bytes of its sound would: the decoder's tables, set up again
  // for each file, make a file's first kilobytes the dearest.
  static constexpr std::size_t HEADER_BYTES = 4096;
  DecodingPace pace_{HEADER_BYTES};
  bool givenTime_ = false;  // By the last call of prepareUntil().
  double masterVolume_ = 1;
};

}  // namespace engine
