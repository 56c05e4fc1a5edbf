/*
 * Plays sounds by id on the device's fixed set of voices, and keeps its own record of what each
 * voice plays, for how long, and whether it is paused. Questions are answered from these records,
 * and changes are passed on to the device. The records point at entries of the sound map, so an
 * entry's voices are stopped before its clip is replaced. advanceTime() has to run each step: it
 * ages the records and frees the voices of finished sounds. Effects to prepare wait in a queue
 * that prepareUntil() works through, or advanceTime() when no time was left between frames.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Missing.h"

namespace engine {
namespace {

// More copies of one effect at once are only louder, and would crowd out the others.
constexpr int MOST_VOICES_OF_ONE_SOUND = 4;
// Copies started closer together than this sound as one, only louder: the later ones are not started.
constexpr Seconds SOONEST_REPEAT = 0.06s;

double clamped(double volume) { return std::clamp(volume, 0.0, 1.0); }

}  // namespace

template <class Visit>
void SoundManager::forEachVoice(Visit visit) const {
  // Each record is looked at only when its turn comes, so a visitor may clear the voice that it is
  // given, as stop() does.
  for (int voice = 0; voice < platform::AudioDevice::VOICES; ++voice) {
    if (const Sound* sound = voices_[voice].sound) visit(voice, *sound);
  }
}

SoundManager::SoundManager(platform::AudioDevice& device) : device_(device) {
  // These must exist before any sound starts, since loudness() looks a group up with at(), which
  // throws for an unknown one.
  for (const std::string_view group : {GROUP_UI, GROUP_SFX, GROUP_BGM}) addGroup(group);
}

// The device is held by reference and must still exist here.
SoundManager::~SoundManager() { stopAll(); }

// A group that already exists keeps its volume and its muting.
void SoundManager::addGroup(std::string_view group) { groups_.try_emplace(std::string(group)); }

void SoundManager::addSound(std::string_view id, SoundClip clip, const SoundOptions& options) {
  // Assigning to an existing id reuses its map entry, so a voice still pointing there would be
  // timed against the length of the new clip.
  stopSound(id);
  sounds_[std::string(id)] = {std::move(clip), std::string(options.group), options.permanent, options.loops,
                              clamped(options.volume)};
}

void SoundManager::setClip(std::string_view id, SoundClip clip) {
  const auto found = sounds_.find(id);
  // The data is compared by address, not by content: equal bytes held elsewhere count as other
  // data and stop the sound.
  if (found == sounds_.end() || found->second.clip.bytes().data() == clip.bytes().data()) return;
  stopSound(id);
  found->second.clip = std::move(clip);
}

std::vector<std::string_view> SoundManager::ids() const {
  std::vector<std::string_view> ids;
  ids.reserve(sounds_.size());
  // The views point at the map's own keys, which stay where they are when other ids are added.
  for (const auto& [id, sound] : sounds_) ids.emplace_back(id);
  return ids;
}

void SoundManager::playSound(std::string_view id) {
  // The first screens ask for their click before any sound is loaded.
  if (sounds_.empty()) return;
  const Sound* sound = find(id);
  if (!sound || !sound->clip) return reportMissing("sound", id);

  // A paused voice counts too, so a looping sound goes on from where it was paused and never takes
  // a second voice.
  if (sound->loops &&
      std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) { return voice.sound == sound; }))
    return resumeSound(id);
  if (!justStarted(*sound)) start(*sound);
  onPlayed.dispatch(id);
}

void SoundManager::prepareSounds(std::span<const std::string_view> ids) {
  if (sounds_.empty()) return;  // As in playSound().
  toPrepare_.clear();
  device_.forgetPrepared();
  for (const std::string_view id : ids) {
    const Sound* sound = find(id);
    if (!sound || !sound->clip) {
      reportMissing("sound", id);
      continue;
    }
    // The queue holds clips, not ids, so a later setClip() does not alter what is already waiting.
    if (sound->group != GROUP_BGM) toPrepare_.push_back(sound->clip);
  }
}

void SoundManager::stopSound(std::string_view id) {
  // Voices are matched by the address of the map entry. An unknown id gives null, which equals no
  // sound's address, so nothing is stopped.
  forEachVoice([this, wanted = find(id)](int voice, const Sound& sound) {
    if (&sound == wanted) stop(voice);
  });
}

void SoundManager::pauseSound(std::string_view id) {
  forEachVoice([this, wanted = find(id)](int voice, const Sound& sound) {
    if (&sound == wanted) setPaused(voice, true);
  });
}

void SoundManager::resumeSound(std::string_view id) {
  forEachVoice([this, wanted = find(id)](int voice, const Sound& sound) {
    if (&sound == wanted) setPaused(voice, false);
  });
}

bool SoundManager::soundIsPlaying(std::string_view id) const {
  const Sound* sound = find(id);
  // The null check matters: free voices hold null as well, and an unknown id would otherwise match
  // one of them.
  return sound && std::any_of(voices_.begin(), voices_.end(),
                              [&](const Voice& voice) { return voice.sound == sound && !voice.paused; });
}

void SoundManager::stopAll(Ids except) {
  forEachVoice([&](int voice, const Sound& sound) {
    if (!isAmong(sound, except)) stop(voice);
  });
}

void SoundManager::pauseAll(Ids except) {
  forEachVoice([&](int voice, const Sound& sound) {
    if (!isAmong(sound, except)) setPaused(voice, true);
  });
}

void SoundManager::resumeAll() {
  forEachVoice([this](int voice, const Sound&) { setPaused(voice, false); });
}

void SoundManager::setVolume(std::string_view id, double volume) {
  if (const auto found = sounds_.find(id); found != sounds_.end()) found->second.volume = clamped(volume);
  applyVolumes();
}

double SoundManager::volume(std::string_view id) const {
  const Sound* sound = find(id);
  return sound ? sound->volume : 0;
}

void SoundManager::setGroupVolume(std::string_view group, double volume) {
  // Unlike an unknown id, an unknown group is not passed over: at() throws.
  groups_.at(std::string(group)).volume = clamped(volume);
  applyVolumes();
}

void SoundManager::setGroupMuted(std::string_view group, bool muted) {
  groups_.at(std::string(group)).muted = muted;
  applyVolumes();
}

void SoundManager::setMasterVolume(double volume) {
  masterVolume_ = clamped(volume);
  applyVolumes();
}

double SoundManager::loudness(std::string_view id) const {
  const Sound* sound = find(id);
  return sound ? loudness(*sound) : 0;
}

void SoundManager::advanceTime(Seconds time) {
  for (Voice& voice : voices_) {
    if (!voice.sound || voice.paused) continue;
    voice.played += time;
    // The device is left to play out its last samples.
    if (!voice.sound->loops && voice.played + TIME_MARGIN >= voice.sound->clip.length()) voice = {};
  }
  // Where the loop leaves no time between frames, as when the window waits for the screen's refresh as it
  // shows each, one a step is got ready in the step.
  if (!givenTime_ && !toPrepare_.empty()) {
    device_.prepare(toPrepare_.front());
    toPrepare_.pop_front();
  }
}

void SoundManager::prepareUntil(std::chrono::steady_clock::time_point deadline) {
  using Clock = std::chrono::steady_clock;
  // A deadline that has already passed clears this, and advanceTime() then takes over the queue.
  givenTime_ = Clock::now() < deadline;
  while (!toPrepare_.empty()) {
    const SoundClip& clip = toPrepare_.front();
    const Clock::time_point start = Clock::now();
    // The clip stays at the front for the next call. Before anything is timed the need is zero, so
    // any time left is enough, while a passed deadline leaves less than zero and still returns.
    if (deadline - start < pace_.needed(clip.bytes().size())) return;
    if (device_.prepare(clip)) pace_.record(clip.bytes().size(), Clock::now() - start);
    // `clip` refers to the front of the queue, so it may be removed only after its size has been
    // recorded.
    toPrepare_.pop_front();
  }
}

const SoundManager::Sound* SoundManager::find(std::string_view id) const {
  const auto found = sounds_.find(id);
  return found == sounds_.end() ? nullptr : &found->second;
}

double SoundManager::loudness(const Sound& sound) const {
  const Group& group = groups_.at(sound.group);
  // An own volume of 0.5 in a group at 0.8 under a master of 0.5 gives 0.2. Muting leaves the
  // group's volume as it was, ready for when it is unmuted.
  return group.muted ? 0 : sound.volume * group.volume * masterVolume_;
}

bool SoundManager::isAmong(const Sound& sound, Ids ids) const {
  return std::any_of(ids.begin(), ids.end(), [&](std::string_view id) { return find(id) == &sound; });
}

bool SoundManager::justStarted(const Sound& sound) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) {
    return voice.sound == &sound && voice.played + TIME_MARGIN < SOONEST_REPEAT;
  });
}

// Tuples compare from the left, and false is below true. Once a sound has four voices, one of its
// own is taken, even if others are free. Otherwise a free voice goes first, then effects before
// loops, then ordinary sounds before permanent ones. Among equals the longest played goes: 0.9 s
// against 0.2 s compares as -0.9 against -0.2, so the first is cut. Some voice is always chosen,
// even when all are permanent loops.
int SoundManager::chooseVoice(const Sound& sound) const {
  const bool crowded = std::count_if(voices_.begin(), voices_.end(), [&](const Voice& voice) {
                         return voice.sound == &sound;
                       }) >= MOST_VOICES_OF_ONE_SOUND;
  // The lowest is taken.
  const auto worth = [&](const Voice& voice) {
    const bool busy = voice.sound != nullptr;
    return std::tuple(!(voice.sound == &sound && crowded), busy, busy && voice.sound->loops,
                      busy && voice.sound->permanent, -voice.played);
  };
  return static_cast<int>(
      std::min_element(voices_.begin(), voices_.end(),
                       [&](const Voice& a, const Voice& b) { return worth(a) < worth(b); }) -
      voices_.begin());
}

void SoundManager::start(const Sound& sound) {
  const int voice = chooseVoice(sound);
  // Replacing the whole record also resets the time played and the pause left by the voice's last
  // sound.
  voices_[voice] = {.sound = &sound};
  device_.play(voice, sound.clip,
               {.volume = loudness(sound), .loops = sound.loops, .streamed = sound.group == GROUP_BGM});
}

void SoundManager::stop(int voice) {
  voices_[voice] = {};
  device_.stop(voice);
}

void SoundManager::setPaused(int voice, bool paused) {
  voices_[voice].paused = paused;
  device_.setPaused(voice, paused);
}

void SoundManager::applyVolumes() {
  // Paused voices are included, so they resume at the current volume.
  forEachVoice([this](int voice, const Sound& sound) { device_.setVolume(voice, loudness(sound)); });
}

}  // namespace engine
