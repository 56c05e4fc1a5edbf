/*
 * Renders short recipes and tunes, written as text into a temporary assets folder, and measures
 * what comes out. Levels, lengths and wave shapes are read from the rendered samples, while names
 * and repeatability are checked on the files that the sound jobs make. The helpers for single
 * sounds write over the same source file, so each call hears only its own text. Broken text has to
 * end in an Error that names the file and the reason.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "bake/sound/Effect.h"
#include "bake/sound/Meter.h"
#include "bake/sound/Music.h"
#include "bake/sound/SoundJobs.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;

// Mean power between two times in seconds, over all channels together and unweighted, so a
// full-scale sine reads -3.01. The end must lie after the start, and a stretch beyond the audio
// throws.
double decibels(const Audio& audio, double from, double to) {
  const std::size_t first = framesIn(from) * audio.channels;
  const std::size_t last = framesIn(to) * audio.channels;
  double sum = 0;
  for (std::size_t i = first; i < last; ++i) sum += audio.samples.at(i) * audio.samples.at(i);
  return 10 * std::log10(sum / (last - first));
}

/// Two seconds of flute over two of bass.
std::string tune(std::string_view flute, std::string_view bass) {
  return fmt::format(
      "X:1\nM:4/4\nL:1/4\nQ:1/4=120\n%mix flute 0 0 | reverb\n%mix bass -3 0\nK:C\n"
      "V:1\n%%MIDI program 73\n{}\nV:2\n%%MIDI program 33\n{}\n",
      flute, bass);
}

class SoundTest : public testing::Test {
 protected:
  Audio effect(std::string_view recipe) {
    writeFile(assets / "effects/a.sfx", recipe);
    return renderEffect(readRecipes(assets / "effects").at(0));
  }
  Audio music(std::string_view abc) {
    writeFile(assets / "music/a.abc", abc);
    return renderMusic(assets / "music/a.abc");
  }
  Outputs bake() {
    Outputs outputs;
    // The jobs are made directly, without a Baker and its cache between.
    for (const Job& job : soundJobs(assets.path())) outputs.merge(job.make());
    return outputs;
  }

  TemporaryFolder assets;
};

TEST_F(SoundTest, EveryVariantGetsItsOwnRepeatableFile) {
  // Choices pair up by position: pop_1 gets 300 Hz and pop_2 gets 400 Hz.
  writeFile(assets / "effects/a.sfx", R"($dull = lowpass 900
pop_{1;2} -20
  0 0 .1 hit sine {300;400}
  0 -6 .1 hit whitenoise | $dull
jingle -20 loop .5 embedded
  0 0 .4 hold play 12 c2e2
)");
  const Outputs outputs = bake();
  ASSERT_THAT(outputs, ElementsAre(Key("data_mobile/audio/pop_1.ogg"), Key("data_mobile/audio/pop_2.ogg"),
                                   Key("embedded/jingle.ogg")));
  EXPECT_TRUE(outputs.at("data_mobile/audio/pop_1.ogg") != outputs.at("data_mobile/audio/pop_2.ogg"));
  // Holds for the noise layer too, so its noise must be the same in each bake.
  EXPECT_TRUE(bake() == outputs);
}

TEST_F(SoundTest, LayersSoundAtTheirStartsAndTheEffectAtItsLoudness) {
  // Two beeps of 0.2 s start at 0 and 0.5 s, so the effect lasts 0.7 s. The layer's -40 does not
  // make the whole quieter than the -20 asked for.
  const Audio beeps = effect("beeps -20\n  0+.5x2 -40 .2 hold sine 1000");
  EXPECT_NEAR(beeps.frames(), framesIn(0.7), framesIn(0.02));
  EXPECT_NEAR(integratedLoudness(beeps), -20, 0.1);
  EXPECT_NEAR(decibels(beeps, 0.02, 0.12), decibels(beeps, 0.52, 0.62), 0.1);
  EXPECT_LT(decibels(beeps, 0.3, 0.45), -70);
}

TEST_F(SoundTest, ASoundPlayedQuietlyIsBakedLouderByAsMuch) {
  writeFile(assets / "effects/a.sfx", "$tick = -30\ntick $tick at .25\n  0 0 .1 hit sine 800\n");
  const Recipe quiet = readRecipes(assets / "effects").at(0);
  EXPECT_EQ(quiet.role, "$tick");
  // Playing at 0.25 takes away 12.04 dB, so the file is baked at -17.96 to be heard at -30.
  EXPECT_NEAR(integratedLoudness(renderEffect(quiet)), -30 + 12.04, 0.1);
  EXPECT_THAT(([this] { effect("tick -30 at 2\n  0 0 .1 hit sine 800"); }),
              ThrowsMessage<Error>(HasSubstr("a volume lies above 0 and up to 1")));
}

TEST_F(SoundTest, AFallingSlideKeepsItsWaveShape) {
  const Audio slide = effect("pew -20\n  0 0 1 hold triangle 800/200");
  // The peak of a triangle is √3 times its RMS, about 1.73; a sine would give 1.41.
  EXPECT_NEAR(slide.peak() / decibelsToGain(decibels(slide, 0.6, 0.7)), std::sqrt(3), 0.1);
}

TEST_F(SoundTest, AnEffectThatAsksForTooMuchDoesNotClip) {
  EXPECT_LT(effect("bang 0\n  0 0 .2 hit whitenoise").peak(), 0.8);
}

TEST_F(SoundTest, ASwellOfTwiceTheLoopBecomesASteadyDrone) {
  // The swell's second half falls over its first, where the fall of one fills the rise of the
  // other. 400 Hz makes 200 whole waves in 0.5 s, so the halves meet in phase.
  const Audio drone = effect("hum -20 loop .5\n  0 0 1 swell sine 400");
  ASSERT_EQ(drone.frames(), framesIn(0.5));
  EXPECT_NEAR(decibels(drone, 0, 0.05), decibels(drone, 0.25, 0.3), 0.1);
  EXPECT_NEAR(drone.samples.back(), drone.samples.front(), drone.peak() * 0.06);
}

TEST_F(SoundTest, MusicLastsItsBarsAndItsLastNoteRingsOverItsStart) {
  // Both voices rest for the first second, so what sounds at the start is the ring of the last
  // notes, carried round from the end. By 0.8 s it has faded.
  const Audio loop = music(tune("z2 ce|", "z2 C,2|"));
  EXPECT_EQ(loop.frames(), framesIn(2));
  EXPECT_GT(decibels(loop, 0, 0.1), decibels(loop, 0.8, 0.9) + 10);
}

TEST_F(SoundTest, TracksComeOutEquallyLoud) {
  EXPECT_NEAR(decibels(music(tune("!pp!cege|", "!pp!C4|")), 0, 2),
              decibels(music(tune("!fff!cege|", "!fff!C4|")), 0, 2), 1);
}

TEST_F(SoundTest, ABrokenSourceIsNamedWithItsReason) {
  // The number after the file name is the line at fault: 1 for the effect, 2 for its layer or for
  // a second effect of the same name.
  const std::pair<std::string_view, std::string_view> recipes[] = {
      {"a loud", "a.sfx:1: `loud` is not a number"},
      {"a -20", "a.sfx:1: makes no sound"},
      {"a -20\na -20", "a.sfx:2: there is another a"},
      {"a -20 loop 0", "a.sfx:1: a loop needs a length"},
      {"  0 0 1 hit sine 1", "a.sfx:1: a layer needs an effect"},
      {"a -20\n  0 0 0 hit sine 400", "a.sfx:2: a layer needs a length"},
      {"a -20\n  0 0 .1 thud sine 400", "a.sfx:2: no envelope"},
      {"a -20\n  0 0 .1 hit sine 400 | fizz", "a.sfx:2: sox failed"},
      {"a -20\n  0 0 .1 hit sine 400 | sweep 1", "a.sfx:2: sweep takes 3"},
      {"a -20\n  0 0 .1 hit $tone", "a.sfx:2: $tone is not defined"},
      {"a{1;2} -20\n  0 0 .1 hit sine {1;2;3}", "a.sfx:2: expected 2 choices"},
  };
  for (const auto& [recipe, reason] : recipes) {
    // The outer parentheses keep the comma in the capture list from splitting the macro's
    // arguments.
    EXPECT_THAT(([this, &recipe = recipe] { effect(recipe); }), ThrowsMessage<Error>(HasSubstr(reason)));
  }
  // The tunes are owned strings, since a view of what tune returns would dangle.
  const std::pair<std::string, std::string_view> tunes[] = {
      {tune("cege|ceg|c4|", "C4|C3|C4|"), "a.abc: Warning in line-char 10"},
      {tune("cege|", "C4|C4|"), "quarter notes long"},
      {tune("cege|", "C4|\nV:3\nG4|"), "has 3 voices and 2 %mix lines"},
      {"Hum it.", "a.abc: "},
  };
  for (const auto& [abc, reason] : tunes) {
    EXPECT_THAT(([this, &abc = abc] { music(abc); }), ThrowsMessage<Error>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace bake
