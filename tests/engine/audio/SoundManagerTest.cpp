/*
 * Plays sounds through a SoundManager into a fake device and checks what would be heard. Calls on
 * the manager start, stop, pause or scale voices; advanceTime moves its clock, by which sounds
 * end; the fake keeps the resulting state of each voice for heard() to read. Time is counted in
 * whole steps, and the shared clip lasts exactly 100 of them, so the tests can name the very step
 * on which something changes.
 */
#include <gmock/gmock.h>

#include "engine/audio/SoundManager.h"
#include "engine/core/Missing.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Of an Ogg Vorbis file, only what tells its length: a first page and a last one.
SoundClip clipOf(std::uint8_t steps) {
  // In Ogg Vorbis the sample rate lies here at byte 40 and the last page's position, in samples,
  // at byte 64. With STEPS_PER_SECOND as the rate a sample lasts one step, so clipOf(100) lasts
  // 100 steps. A position of one byte allows 255 at most.
  std::string file(80, '\0');
  file.replace(0, 4, "OggS").replace(28, 7, "\x01vorbis").replace(58, 4, "OggS");
  file[40] = STEPS_PER_SECOND;
  file[64] = static_cast<char>(steps);
  return SoundClip::File(std::make_shared<std::vector<std::uint8_t>>(file.begin(), file.end()));
}

// Holds an entry for each voice from play until stop. Pausing or changing the volume of a voice
// without an entry throws std::out_of_range, so a manager that addresses a voice it has stopped
// fails the test.
struct Loudspeaker final : platform::AudioDevice {
  void play(int voice, const SoundClip&, platform::Playback playback) override {
    voices[voice] = {playback.volume, false};
  }
  void stop(int voice) override { voices.erase(voice); }
  void setPaused(int voice, bool paused) override { voices.at(voice).paused = paused; }
  void setVolume(int voice, double volume) override { voices.at(voice).volume = volume; }
  bool prepare(const SoundClip&) override {
    ++prepared;
    return true;
  }
  void forgetPrepared() override { ++forgotten; }

  // Volumes come in the order of voice numbers. A muted voice is listed as 0, while a paused one
  // is left out.
  [[nodiscard]] std::vector<double> heard() const {
    std::vector<double> volumes;
    for (const auto& [number, voice] : voices) {
      if (!voice.paused) volumes.push_back(voice.volume);
    }
    return volumes;
  }

  struct Voice {
    double volume;
    bool paused;
  };
  std::map<int, Voice> voices;
  int prepared = 0;
  int forgotten = 0;
};

class SoundManagerTest : public testing::Test {
 protected:
  SoundManagerTest() {
    // Three kinds that the manager treats differently: a loop at half volume, a plain effect with
    // the defaults, and a permanent sound.
    sound.addSound("music", clip, {.group = GROUP_BGM, .loops = true, .volume = 0.5});
    sound.addSound("pop", clip);
    sound.addSound("click", clip, {.group = GROUP_UI, .permanent = true});
  }

  void run(int steps) {
    for (int i = 0; i < steps; ++i) sound.advanceTime(STEP);
  }

  const SoundClip clip = clipOf(100);
  Loudspeaker speaker;
  // Declared after the speaker that it is given, so it is destroyed first.
  SoundManager sound{speaker};
};

// At the pause, pop has played 99 of its 100 steps. The 500 steps spent paused do not count, so it
// ends one step after resuming; music loops on past its own length.
TEST_F(SoundManagerTest, ASoundPlaysForItsLengthNotCountingPauses) {
  sound.playSound("music");
  sound.playSound("pop");
  run(99);
  sound.pauseAll({"music"});
  EXPECT_FALSE(sound.soundIsPlaying("pop"));
  EXPECT_THAT(speaker.heard(), ElementsAre(0.5));
  run(500);
  sound.resumeAll();
  EXPECT_TRUE(sound.soundIsPlaying("pop"));
  run(1);
  EXPECT_FALSE(sound.soundIsPlaying("pop"));
  EXPECT_TRUE(sound.soundIsPlaying("music"));
}

TEST_F(SoundManagerTest, VolumesMultiplyAndReachWhatIsPlaying) {
  for (const char* id : {"music", "pop", "click"}) sound.playSound(id);
  sound.setMasterVolume(0.5);
  sound.setGroupVolume(GROUP_SFX, 0.25);
  // Music is 0.5 x 0.5, pop 0.5 x 0.25, and click has the master volume alone.
  EXPECT_THAT(speaker.heard(), ElementsAre(0.25, 0.125, 0.5));
  // A sound's new volume replaces its old one: 0.25 x 0.5 = 0.125.
  sound.setVolume("music", 0.25);
  sound.setGroupMuted(GROUP_UI, true);
  EXPECT_THAT(speaker.heard(), ElementsAre(0.125, 0.125, 0));
}

TEST_F(SoundManagerTest, StoppingAllSparesTheNamedAndEndsThePaused) {
  for (const char* id : {"music", "pop", "click"}) sound.playSound(id);
  sound.pauseSound("music");
  // Music is paused at this point and must be ended too, or resumeAll would bring it back.
  sound.stopAll({"click"});
  sound.resumeAll();
  EXPECT_THAT(speaker.heard(), ElementsAre(1));
  EXPECT_TRUE(sound.soundIsPlaying("click"));
}

// Ten requests in one step give one copy. Spaced four steps apart, copies overlap, but only four
// are heard; all the rounds take 40 steps, so none has ended by its length. Music, a loop, stays
// at one.
TEST_F(SoundManagerTest, EffectsOverlapWithinLimitsAndLoopsDoNot) {
  for (int i = 0; i < 10; ++i) sound.playSound("pop");
  EXPECT_EQ(speaker.heard().size(), 1);
  for (int i = 0; i < 10; ++i) {
    run(4);
    sound.playSound("pop");
    sound.playSound("music");
  }
  EXPECT_THAT(speaker.heard(), testing::UnorderedElementsAre(0.5, 1, 1, 1, 1));
  sound.stopSound("pop");
  EXPECT_THAT(speaker.heard(), ElementsAre(0.5));
}

// Three steps after a copy, another request is merged into it; after four it gets a voice of its
// own. That leaves two pops and one click, yet onPlayed tells of all five requests.
TEST_F(SoundManagerTest, ACopyAskedForJustAfterAnotherIsHeardAsThatOne) {
  Owner listener;
  int asked = 0;
  sound.onPlayed.add(listener, [&](std::string_view) { ++asked; });
  sound.playSound("pop");
  run(3);
  sound.playSound("pop");
  EXPECT_EQ(speaker.heard().size(), 1);
  run(1);
  sound.playSound("pop");
  sound.playSound("click");
  sound.playSound("click");
  EXPECT_EQ(speaker.heard().size(), 3);
  EXPECT_EQ(asked, 5);
}

TEST_F(SoundManagerTest, WhenTheVoicesRunOutTheOldestPlainEffectGivesWay) {
  for (const char* id : {"music", "click", "pop"}) sound.playSound(id);
  // Each sound has its own id, so the limit on copies of one sound plays no part, and its own
  // step, so their ages differ. With three voices taken already, the last requests find none free.
  for (int i = 0; i < platform::AudioDevice::VOICES; ++i) {
    run(1);
    sound.addSound(std::to_string(i), clip);
    sound.playSound(std::to_string(i));
  }
  EXPECT_TRUE(sound.soundIsPlaying("music"));
  EXPECT_TRUE(sound.soundIsPlaying("click"));
  EXPECT_FALSE(sound.soundIsPlaying("pop"));
}

TEST_F(SoundManagerTest, AnUnknownOrUnreadableSoundIsMissingOnceThereIsARegistry) {
  setMissingPolicy(MissingPolicy::fail);
  sound.addSound("garbled", SoundClip(std::as_bytes(std::span("OggS"))));
  EXPECT_THROW(sound.playSound("garbled"), MissingAsset);
  EXPECT_THROW(sound.playSound("unknown"), MissingAsset);
  // This manager has had no sound added, so an unknown id is let pass.
  EXPECT_NO_THROW(SoundManager(speaker).playSound("click"));
}

// What a loading screen asks for is got ready in the time that frames leave, as far as that goes, and not in
// the steps; where the last such time was none, one is got ready in each step. Music, streamed, is not got
// ready, and an id that is not registered is missing. A new list replaces the last: what the last got ready
// is forgotten, and what it had not is not got ready.
TEST_F(SoundManagerTest, EffectsAreGotReadyInTheTimeThatFramesLeave) {
  using Clock = std::chrono::steady_clock;
  // STEP is a fraction of a second in floating point, which must be cast to the clock's own ticks
  // to give a deadline.
  const auto in = [](Seconds time) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(time);
  };
  // The time left over comes before the step, since the step readies one sound itself where that
  // time was none.
  const auto stepGiven = [&](Clock::time_point deadline) {
    sound.prepareUntil(deadline);
    run(1);
  };
  sound.prepareSounds(std::array<std::string_view, 3>{"pop", "music", "click"});
  EXPECT_EQ(speaker.forgotten, 1);
  stepGiven(Clock::now() - 1s);
  EXPECT_EQ(speaker.prepared, 1) << "no time given: one in the step";
  stepGiven(in(STEP));
  EXPECT_EQ(speaker.prepared, 2) << "the other in the time given";
  stepGiven(in(STEP));
  EXPECT_EQ(speaker.prepared, 2);
  EXPECT_TRUE(speaker.heard().empty()) << "nothing is heard";

  sound.prepareSounds(std::array<std::string_view, 2>{"pop", "click"});
  sound.prepareSounds(std::array<std::string_view, 1>{"click"});
  // One from the first list and two from these. Pop of the replaced list is never got ready: only
  // click raises the count from 2 to 3.
  EXPECT_EQ(speaker.forgotten, 3);
  sound.prepareUntil(in(STEP));
  EXPECT_EQ(speaker.prepared, 3);
  run(5);
  EXPECT_EQ(speaker.prepared, 3);

  setMissingPolicy(MissingPolicy::fail);
  EXPECT_THROW(sound.prepareSounds(std::array<std::string_view, 1>{"unknown"}), MissingAsset);
  setMissingPolicy(MissingPolicy::logOnce);
}

TEST_F(SoundManagerTest, NewDataForAnIdKeepsHowItPlaysAndLeavesTheSameDataPlaying) {
  sound.setVolume("music", 0.25);
  sound.playSound("music");
  sound.setClip("music", clip);
  EXPECT_TRUE(sound.soundIsPlaying("music")) << "the same data goes on";

  // Other data stops what is playing, but the id keeps its volume of 0.25 and its looping: 60
  // steps outlast the new clip's 50.
  sound.setClip("music", clipOf(50));
  EXPECT_FALSE(sound.soundIsPlaying("music"));
  sound.playSound("music");
  EXPECT_THAT(speaker.heard(), ElementsAre(0.25));
  run(60);
  EXPECT_TRUE(sound.soundIsPlaying("music")) << "it still loops";

  setMissingPolicy(MissingPolicy::fail);
  // An empty clip leaves the id registered but unplayable, so playing it counts as missing. An id
  // never added is not registered by setClip.
  sound.setClip("music", {});
  EXPECT_THROW(sound.playSound("music"), MissingAsset);
  sound.setClip("unknown", clip);
  EXPECT_FALSE(sound.hasSound("unknown"));
  setMissingPolicy(MissingPolicy::logOnce);
}

}  // namespace
}  // namespace engine
