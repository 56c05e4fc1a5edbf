#include <cmath>
#include <condition_variable>
#include <mutex>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/audio/Limiter.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"

namespace platform {
namespace {

// Three quarters of a second at half of full scale.
SoundClip makeTone() {
  const TemporaryFolder folder;
  const std::string path = folder.path() / "tone.ogg";
  EXPECT_EQ(std::system(fmt::format("sox -n -r 22050 '{}' synth 0.75 sine 440 vol 0.5", path).c_str()), 0);
  const std::string bytes = readFile(path).value_or("");
  return SoundClip::File(std::make_shared<std::vector<std::uint8_t>>(bytes.begin(), bytes.end()));
}

// What the mixer holds of the tone: three quarters of a second of its own rate, in stereo floats, give or
// take the frame or so that changing the rate adds.
constexpr std::size_t TONE_BYTES = 264600;
constexpr double BYTES_ADDED = 64;

// Enough copies of the tone to fill the mixer's limit `times` over.
std::size_t tonesFilling(std::size_t times) { return times * MixerAudio::MAX_DECODED_BYTES / TONE_BYTES + 1; }

// The same file at another address, which the mixer takes for another sound.
SoundClip copyOf(const SoundClip& clip) {
  const auto bytes = reinterpret_cast<const std::uint8_t*>(clip.bytes().data());
  return SoundClip::File(std::make_shared<std::vector<std::uint8_t>>(bytes, bytes + clip.bytes().size()));
}

// The peak of what the mixer sends to the device next, where 1 is full scale. The first buffer is skipped: it
// may hold what was mixed before, and the limiter holds back its last millisecond and a half.
double listen() {
  struct Meter {
    std::mutex mutex;
    std::condition_variable heard;
    int buffers = 0;
    float peak = 0;
  } meter;
  const auto measure = [](void* data, Uint8* bytes, int size) {
    Meter& meter = *static_cast<Meter*>(data);
    const std::scoped_lock lock(meter.mutex);
    if (meter.buffers++ == 0) return;
    for (const float sample : std::span(reinterpret_cast<float*>(bytes), size / sizeof(float))) {
      meter.peak = std::max(meter.peak, std::abs(sample));
    }
    meter.heard.notify_one();
  };
  Mix_SetPostMix(measure, &meter);
  {
    std::unique_lock lock(meter.mutex);
    meter.heard.wait(lock, [&] { return meter.buffers >= 3; });
  }
  Mix_SetPostMix(nullptr, nullptr);
  return meter.peak;
}

TEST(MixerAudioTest, EffectsAndMusicAreHeardAtTheirVolumeUntilPausedOrStopped) {
  const SoundClip tone = makeTone();
  EXPECT_NEAR(tone.length().count(), 0.75, 0.001);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  MixerAudio audio;
  for (const bool streamed : {false, true}) {
    SCOPED_TRACE(streamed ? "music" : "effect");
    const Playback playback{.volume = 0.5, .loops = true, .streamed = streamed};
    audio.play(3, tone, playback);
    EXPECT_NEAR(listen(), 0.25 * MixerAudio::HEADROOM, 0.03);
    audio.setVolume(3, 1);
    EXPECT_NEAR(listen(), 0.5 * MixerAudio::HEADROOM, 0.06);
    audio.setPaused(3, true);
    EXPECT_EQ(listen(), 0);
    audio.play(3, tone, playback);
    EXPECT_NEAR(listen(), 0.25 * MixerAudio::HEADROOM, 0.03);
    audio.stop(3);
    EXPECT_EQ(listen(), 0);
  }
}

TEST(MixerAudioTest, ACrowdOfLoudVoicesIsSqueezedUnderFullScale) {
  const SoundClip tone = makeTone();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  MixerAudio audio;
  // Four tones at half of full scale, in step: twice as much as fits.
  for (int voice = 0; voice < 4; ++voice) audio.play(voice, tone, {.volume = 1, .loops = true});
  const double peak = listen();
  EXPECT_LE(peak, Limiter::CEILING + 1e-6);
  EXPECT_GT(peak, Limiter::CEILING * 0.9);
}

TEST(MixerAudioTest, TheEffectsUnheardForLongestAreLetGoButNeverOneThatPlays) {
  const SoundClip tone = makeTone();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  MixerAudio audio;
  const Playback looped{.volume = 0.5, .loops = true};
  audio.play(1, tone, looped);
  audio.setPaused(1, true);
  EXPECT_NEAR(audio.decodedBytes(), TONE_BYTES, BYTES_ADDED);
  std::vector<SoundClip> others(tonesFilling(2));
  for (SoundClip& other : others) {
    other = copyOf(tone);
    audio.play(0, other, {});
  }
  EXPECT_LE(audio.decodedBytes(), MixerAudio::MAX_DECODED_BYTES);
  EXPECT_GT(audio.decodedBytes(), MixerAudio::MAX_DECODED_BYTES / 2);

  audio.stop(0);
  audio.setPaused(1, false);
  EXPECT_NEAR(listen(), 0.25 * MixerAudio::HEADROOM, 0.03);
  audio.stop(1);
  audio.play(0, others.front(), looped);
  EXPECT_NEAR(listen(), 0.25 * MixerAudio::HEADROOM, 0.03);
}

// A prepared effect is decoded at once and kept until it has played, however many others play meanwhile,
// and they keep the rest of the limit; played, it is let go as any other, and prepared again, kept again.
TEST(MixerAudioTest, APreparedEffectIsKeptDecodedUntilItHasPlayed) {
  const SoundClip tone = makeTone();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  MixerAudio audio;
  const SoundClip prepared = copyOf(tone);
  EXPECT_TRUE(audio.prepare(prepared)) << "decoded now";
  EXPECT_TRUE(audio.isDecoded(prepared));
  EXPECT_FALSE(audio.prepare(prepared)) << "at hand already";
  const auto playOthers = [&] {
    std::vector<SoundClip> others(tonesFilling(3));
    for (SoundClip& other : others) {
      other = copyOf(tone);
      audio.play(0, other, {});
    }
    audio.stop(0);
    return others;
  };
  const std::vector<SoundClip> others = playOthers();
  EXPECT_FALSE(audio.isDecoded(others.front()));
  EXPECT_TRUE(audio.isDecoded(prepared));
  EXPECT_GT(audio.decodedBytes(), MixerAudio::MAX_DECODED_BYTES - TONE_BYTES) << "the others fill the limit";
  EXPECT_LE(audio.decodedBytes(), MixerAudio::MAX_DECODED_BYTES);

  audio.play(1, prepared, {});
  audio.stop(1);
  playOthers();
  EXPECT_FALSE(audio.isDecoded(prepared));

  // Played once more and prepared again, as in the next level.
  audio.play(1, prepared, {});
  audio.stop(1);
  EXPECT_FALSE(audio.prepare(prepared));
  playOthers();
  EXPECT_TRUE(audio.isDecoded(prepared));
}

// Those prepared and not yet played hold their share of the limit at most: one more is left to be decoded as
// it plays, and one at hand is not held for it. Once forgotten, as when the next screen prepares its own,
// they are let go as any other.
TEST(MixerAudioTest, PreparedEffectsKeepToTheirShareUntilForgotten) {
  const SoundClip tone = makeTone();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  MixerAudio audio;
  std::vector<SoundClip> prepared(MixerAudio::MAX_PREPARED_BYTES / TONE_BYTES);
  for (SoundClip& clip : prepared) {
    clip = copyOf(tone);
    EXPECT_TRUE(audio.prepare(clip));
  }
  const SoundClip beyond = copyOf(tone);
  EXPECT_FALSE(audio.prepare(beyond));
  EXPECT_FALSE(audio.isDecoded(beyond));
  const SoundClip played = copyOf(tone);
  audio.play(0, played, {});
  audio.stop(0);
  EXPECT_FALSE(audio.prepare(played)) << "at hand, but beyond the share";
  EXPECT_NEAR(audio.preparedBytes(), prepared.size() * TONE_BYTES, prepared.size() * BYTES_ADDED);

  audio.forgetPrepared();
  EXPECT_EQ(audio.preparedBytes(), 0U);
  EXPECT_TRUE(audio.prepare(beyond));
  for (std::size_t count = tonesFilling(1); count > 0; --count) audio.play(0, copyOf(tone), {});
  EXPECT_FALSE(audio.isDecoded(prepared.front())) << "let go as the others came";
  EXPECT_TRUE(audio.isDecoded(beyond));
  EXPECT_LE(audio.decodedBytes(), MixerAudio::MAX_DECODED_BYTES);
}

}  // namespace
}  // namespace platform
