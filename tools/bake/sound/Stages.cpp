/*
 * Runs a sound through its stages in order, each taking what the one before left. The first word
 * of a stage picks one of the three shapers here, which change the samples in place, or else hands
 * the whole stage to sox. The shapers' arguments are checked before a sample is touched, because
 * the formulas below rely on their ranges.
 */
#include "bake/sound/Stages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/core/SourceLines.h"
#include "bake/sound/Sox.h"

namespace bake {
namespace {

using std::numbers::pi;

/// A state-variable filter, whose cutoff may move at every sample.
void sweep(Audio& audio, double fromHertz, double toHertz, double resonance) {
  for (int channel = 0; channel < audio.channels; ++channel) {
    // Each channel starts with its own empty filter memory, so that the channels do not leak into
    // each other.
    double bandState = 0;
    double lowState = 0;
    for (std::size_t frame = 0; frame < audio.frames(); ++frame) {
      // Moves by equal ratios, not equal steps: from 200 to 800 Hz, the cutoff is at 400 halfway.
      const double cutoff = fromHertz * std::pow(toHertz / fromHertz, double(frame) / audio.frames());
      const double g = std::tan(pi * cutoff / SAMPLE_RATE);
      float& sample = audio.samples[frame * audio.channels + channel];
      const double band = (bandState + g * (sample - lowState)) / (1 + g * (g + 1 / resonance));
      // `sample` turns from input into output here, so `band` must be worked out before this line
      // and `lowState` after it.
      sample = lowState + g * band;
      bandState = 2 * band - bandState;
      lowState = 2 * sample - lowState;
    }
  }
}

/// Reads the sound through a delay that grows and shrinks.
void wobble(Audio& audio, double hertz, double semitones) {
  // The delay reads frames that the loop has already overwritten, hence the copy.
  const Audio dry = audio;
  const double step = 2 * pi * hertz / SAMPLE_RATE;
  // The delay's steepest slope is depth times step, which is how far the reading speed strays from
  // 1. One semitone gives 2^(1/12) - 1, about 0.059.
  const double depth = (std::exp2(semitones / 12) - 1) / step;
  for (std::size_t frame = 1; frame < audio.frames(); ++frame) {
    // Stopping at the last frame but one leaves a next frame to blend with. The loop runs only
    // with two frames or more, so this bound is never negative.
    const double at = std::clamp(frame - depth * (1 - std::cos(step * frame)), 0.0, audio.frames() - 2.0);
    for (int channel = 0; channel < audio.channels; ++channel) {
      const float* before = &dry.samples[std::size_t(at) * audio.channels + channel];
      audio.samples[frame * audio.channels + channel] =
          std::lerp(before[0], before[audio.channels], at - std::floor(at));
    }
  }
}

void drive(Audio& audio, double decibels) {
  // Measured against the peak, so the amount of saturation does not depend on how loud the sound
  // came in.
  const double gain = decibelsToGain(decibels) / audio.peak();
  for (float& sample : audio.samples) sample = std::tanh(sample * gain);
}

std::vector<double> positiveArguments(const Place& source, const Words& words, std::size_t count) {
  std::vector<double> numbers;
  for (const std::string& word : std::span(words).subspan(1)) numbers.push_back(parseNumber(source, word));
  // Both ends are excluded: zero would break the sweep's divisions, and at half the sample rate
  // its tangent has a pole.
  const auto inRange = [](double number) { return number > 0 && number < SAMPLE_RATE / 2.0; };
  if (numbers.size() != count || !std::ranges::all_of(numbers, inRange)) {
    throw Error(source,
                fmt::format("{} takes {} numbers between 0 and {}", words[0], count, SAMPLE_RATE / 2));
  }
  return numbers;
}

}  // namespace

Audio applyStages(const Place& source, Audio audio, std::span<const std::string> stages) {
  for (const std::string& stage : stages) {
    const Words words = split(stage);
    if (words[0] == "sweep") {
      const auto numbers = positiveArguments(source, words, 3);
      sweep(audio, numbers[0], numbers[1], numbers[2]);
    } else if (words[0] == "wobble") {
      const auto numbers = positiveArguments(source, words, 2);
      wobble(audio, numbers[0], numbers[1]);
    } else if (words[0] == "drive") {
      drive(audio, positiveArguments(source, words, 1)[0]);
    } else {
      audio = applySox(source, std::move(audio), words);
    }
  }
  return audio;
}

double parseNumber(const Place& source, const std::string& word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // Parsing stops at the first character that does not fit, so `12x` ends at the x and is refused.
  // After a whole number, `end` points at the string's own terminator, which may be read.
  if (error != std::errc() || *end != '\0') throw Error(source, fmt::format("`{}` is not a number", word));
  return number;
}

}  // namespace bake
