#include <algorithm>
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "platform/audio/Limiter.h"

namespace platform {
namespace {

constexpr int RATE = 44100;
constexpr int CHANNELS = 2;

std::vector<float> tone(double hertz, double amplitude, double seconds) {
  std::vector<float> samples;
  for (int i = 0; i < static_cast<int>(seconds * RATE); ++i) {
    const auto sample = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * i / RATE));
    samples.insert(samples.end(), CHANNELS, sample);
  }
  return samples;
}

float peak(std::span<const float> samples) {
  float most = 0;
  for (const float sample : samples) most = std::max(most, std::abs(sample));
  return most;
}

// The device hands the limiter a buffer at a time: 1024 frames, or an odd size.
void processInBuffers(Limiter& limiter, std::vector<float>& samples, std::size_t frames) {
  for (std::size_t at = 0; at < samples.size(); at += frames * CHANNELS) {
    limiter.process(std::span(samples).subspan(at, std::min(frames * CHANNELS, samples.size() - at)));
  }
}

TEST(Limiter, LeavesWhatFitsAsItIsOnlyLater) {
  const std::vector<float> quiet = tone(440, 0.8, 0.5);
  std::vector<float> out = quiet;
  Limiter limiter(RATE, CHANNELS);
  processInBuffers(limiter, out, 1024);
  const std::size_t delay = Limiter::LOOKAHEAD_FRAMES * CHANNELS;
  for (std::size_t i = delay; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], quiet[i - delay]) << i;
}

TEST(Limiter, SqueezesACrowdUnderTheCeilingAndComesBackUp) {
  // A quiet hum, a burst of four loud effects at once that peaks at twice full scale, and the hum again.
  std::vector<float> mix = tone(220, 0.3, 2);
  const std::size_t burst = mix.size() / 4;
  for (const double hertz : {300.0, 450.0, 1200.0, 3100.0}) {
    const std::vector<float> effect = tone(hertz, 0.5, 0.3);
    for (std::size_t i = 0; i < effect.size(); ++i) mix[burst + i] += effect[i];
  }
  ASSERT_GT(peak(mix), 1.5);
  for (const std::size_t frames : {1024U, 333U, 1U}) {
    std::vector<float> out = mix;
    Limiter limiter(RATE, CHANNELS);
    processInBuffers(limiter, out, frames);
    EXPECT_LE(peak(out), Limiter::CEILING) << frames;
    // A second after the burst, the hum is as loud as it was.
    EXPECT_NEAR(peak(std::span(out).last(RATE / 4 * CHANNELS)), 0.3, 0.005) << frames;
  }
}

}  // namespace
}  // namespace platform
