#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "bake/sound/Meter.h"

namespace bake {
namespace {

using std::numbers::pi;

Audio tone(double hertz, double amplitude, double seconds, int channels = 1, double phase = 0) {
  Audio audio{.channels = channels};
  for (std::size_t i = 0; i < framesIn(seconds); ++i) {
    const auto sample =
        static_cast<float>(amplitude * std::sin(2 * pi * hertz * double(i) / SAMPLE_RATE + phase));
    audio.samples.insert(audio.samples.end(), channels, sample);
  }
  return audio;
}

TEST(Meter, ReadsLoudnessAsBroadcastMetersDo) {
  // A sine of 1 kHz at full scale reads -3.01 in one channel, and 3 LU more in two.
  EXPECT_NEAR(integratedLoudness(tone(1000, 1, 2)), -3.01, 0.05);
  EXPECT_NEAR(integratedLoudness(tone(1000, 0.1, 2, 2)), -20, 0.05);
  // The ear weighs a low hum less, and a hiss more.
  EXPECT_LT(integratedLoudness(tone(40, 1, 2)), -5);
  EXPECT_GT(integratedLoudness(tone(8000, 1, 2)), -0.5);
}

TEST(Meter, GatesOutSilenceAndMeasuresAShortSoundOverItsLength) {
  // Seven whole blocks of the tone, and three that straddle its end with 3/4, 1/2 and 1/4 of it: 0.85 of its
  // power. The silent ones are gated out.
  Audio gapped = tone(1000, 1, 1);
  gapped.resize(5);
  EXPECT_NEAR(integratedLoudness(gapped), -3.01 + 10 * std::log10(0.85), 0.05);
  EXPECT_NEAR(integratedLoudness(tone(1000, 1, 0.1)), -3.01, 0.1);
  EXPECT_NEAR(momentaryMaxLoudness(gapped), -3.01, 0.1);
  EXPECT_EQ(integratedLoudness(Audio{}), -70);
}

TEST(Meter, FindsThePeakBetweenTheSamples) {
  // A quarter of the rate, drawn at 45 degrees, has every sample at 0.707 and its crests at 1.
  const Audio between = tone(SAMPLE_RATE / 4.0, 1, 0.1, 1, pi / 4);
  EXPECT_NEAR(20 * std::log10(between.peak()), -3.01, 0.01);
  EXPECT_NEAR(truePeakDecibels(between), 0, 0.3);
}

TEST(Meter, TellsWhereThePowerLies) {
  const Spectrum low = spectrum(tone(100, 0.5, 1));
  EXPECT_GT(low.shares[0], 0.95);
  EXPECT_NEAR(low.centroid, 100, 20);
  Audio both = tone(300, 0.5, 1);
  both.add(tone(4000, 0.5, 1));
  const Spectrum split = spectrum(both);
  EXPECT_NEAR(split.shares[1], 0.5, 0.05);
  EXPECT_NEAR(split.shares[3], 0.5, 0.05);
  EXPECT_LT(split.flatness, 0.01);
}

}  // namespace
}  // namespace bake
