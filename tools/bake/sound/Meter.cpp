/*
 * Measures audio in three ways: its gated loudness, the peak of the wave between its samples, and
 * how its power spreads over frequency. Both loudness functions take one path: each channel passes
 * through two filters, its squares are summed with the other channels', and a sliding window turns
 * them into block powers. The integrated reading then gates those blocks, while the momentary one
 * takes the loudest. Nothing is kept between calls, and the audio passed in is left unchanged. For
 * loudness and spectrum, empty audio counts as silence.
 */
#include "bake/sound/Meter.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace bake {
namespace {

using std::numbers::pi;

constexpr double BLOCK_SECONDS = 0.4;
constexpr double STEP_SECONDS = 0.1;
// Also the reading given for silence, which setLoudness relies on to reject a sound that has none.
constexpr double ABSOLUTE_GATE = -70;
constexpr double RELATIVE_GATE = -10;
/// Makes a sine of 1 kHz at full scale read -3.01.
constexpr double LOUDNESS_OFFSET = -0.691;

// Takes a0 as 1, so whoever fills it in must have divided the feedback terms a1 and a2 by a0.
struct Biquad {
  double b0, b1, b2, a1, a2;

  void run(std::vector<double>& samples) const {
    // Each call starts from silence, so a channel has to be passed whole: split in two, it would
    // start afresh at the cut.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& x : samples) {
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = x, y2 = y1, y1 = y;
      x = y;
    }
  }
};

/// The head's effect on what reaches the ear: a shelf of +4 dB above about 1.7 kHz.
Biquad headShelf() {
  constexpr double HERTZ = 1681.974450955533, GAIN_DB = 3.999843853973347, Q = 0.7071752369554196;
  // Deriving the coefficients from SAMPLE_RATE keeps the shelf at the same frequency if that rate
  // changes. The tangent makes up for the way the bilinear transform squeezes high frequencies.
  const double k = std::tan(pi * HERTZ / SAMPLE_RATE);
  const double vh = std::pow(10, GAIN_DB / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / Q + k * k;
  return {(vh + vb * k / Q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / Q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0};
}

/// The ear's deafness to the lowest notes.
Biquad lowCut() {
  constexpr double HERTZ = 38.13547087602444, Q = 0.5003270373238773;
  const double k = std::tan(pi * HERTZ / SAMPLE_RATE);
  const double a0 = 1 + k / Q + k * k;
  // The numerator is not divided by a0, so high notes pass with a gain of a0: about 1.005 here, or
  // 0.05 dB.
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0};
}

/// The weighted power of each block, summed over the channels.
std::vector<double> blockPowers(const Audio& audio) {
  // At least one frame, so that empty audio yields one block of zero power and the division by the
  // block's length is sound.
  const std::size_t frames = std::max<std::size_t>(audio.frames(), 1);
  const std::size_t block = std::min(framesIn(BLOCK_SECONDS), frames), step = framesIn(STEP_SECONDS);
  std::vector<double> squares(frames);
  for (int channel = 0; channel < audio.channels; ++channel) {
    std::vector<double> weighted(frames);
    for (std::size_t i = 0; i < audio.frames(); ++i)
      weighted[i] = audio.samples[i * audio.channels + channel];
    headShelf().run(weighted);
    lowCut().run(weighted);
    for (std::size_t i = 0; i < frames; ++i) squares[i] += weighted[i] * weighted[i];
  }
  std::vector<double> powers;
  double sum = 0;
  for (std::size_t i = 0; i < block; ++i) sum += squares[i];
  for (std::size_t start = 0;; start += step) {
    powers.push_back(sum / block);
    // A remainder shorter than a step is not measured. One second is 44100 frames, with blocks of
    // 17640 and steps of 4410, so blocks start at 0, 4410 and so on up to 26460: seven in all.
    if (start + step + block > frames) break;
    // Slides the window by adding the squares that enter and taking off those that leave, so the
    // cost does not grow with the block's length.
    for (std::size_t i = start; i < start + step; ++i) sum += squares[i + block] - squares[i];
  }
  return powers;
}

// The floor keeps the logarithm finite: zero power reads about -300.7, far below either gate.
double toLoudness(double power) { return LOUDNESS_OFFSET + 10 * std::log10(std::max(power, 1e-30)); }

// Averages power, not decibels, and gives 0 if no block passes the gate.
double meanOfBlocksAbove(const std::vector<double>& powers, double loudness) {
  double sum = 0;
  int count = 0;
  for (const double power : powers) {
    if (toLoudness(power) > loudness) sum += power, ++count;
  }
  return count == 0 ? 0 : sum / count;
}

// Works in place on a power of two of values and does not scale the result, which is enough for a
// caller that uses only ratios.
void fft(std::vector<std::complex<double>>& values) {
  const std::size_t n = values.size();
  // Puts the values in bit-reversed order, with j the mirror of i: of 8 values, 1 swaps with 4 and
  // 3 with 6. Testing i < j swaps each pair once and not back again.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const std::complex<double> turn = std::polar(1.0, -2 * pi / length);
    for (std::size_t i = 0; i < n; i += length) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
        const auto even = values[i + k], odd = values[i + k + length / 2] * w;
        values[i + k] = even + odd;
        values[i + k + length / 2] = even - odd;
      }
    }
  }
}

}  // namespace

double integratedLoudness(const Audio& audio) {
  const std::vector<double> powers = blockPowers(audio);
  // The second gate hangs on the mean of what passed the first. With half the blocks at -20 and
  // half at -50, that mean is about -23, the gate falls at -33, and the result is -20: pauses do
  // not pull the reading down.
  const double relative = toLoudness(meanOfBlocksAbove(powers, ABSOLUTE_GATE)) + RELATIVE_GATE;
  const double power = meanOfBlocksAbove(powers, std::max(ABSOLUTE_GATE, relative));
  return power == 0 ? ABSOLUTE_GATE : toLoudness(power);
}

double momentaryMaxLoudness(const Audio& audio) { return toLoudness(std::ranges::max(blockPowers(audio))); }

double truePeakDecibels(const Audio& audio) {
  constexpr int PHASES = 4;
  constexpr int TAPS = 12;  // On either side.
  /// Frames whose neighbourhood is too quiet to hide a new peak are skipped a block at a time.
  constexpr std::ptrdiff_t BLOCK = 64;
  // Phase 0 would give back the samples themselves, which audio.peak() covers, so its kernel stays
  // zero and the loops start at 1.
  std::array<std::array<double, 2 * TAPS>, PHASES> kernels{};
  double gain = 0;  // The most that the kernels can make of their input.
  for (int phase = 1; phase < PHASES; ++phase) {
    double sum = 0;
    for (int tap = 0; tap < 2 * TAPS; ++tap) {
      // The distance from the tap to the point between frames. It is never whole, as phase runs
      // from 1 to 3, so the division by x below cannot meet zero.
      const double x = tap - TAPS + 1 - double(phase) / PHASES;
      const double window = 0.5 + 0.5 * std::cos(pi * x / (TAPS + 1));
      kernels[phase][tap] = std::sin(pi * x) / (pi * x) * window;
      sum += std::abs(kernels[phase][tap]);
    }
    gain = std::max(gain, sum);
  }
  double peak = audio.peak();
  const auto frames = static_cast<std::ptrdiff_t>(audio.frames());
  for (int channel = 0; channel < audio.channels; ++channel) {
    const auto at = [&](std::ptrdiff_t i) {
      return i < 0 || i >= frames ? 0.0 : double(audio.samples[i * audio.channels + channel]);
    };
    // Starts a frame early because the wave can already swell between the silence before the sound
    // and its first frame.
    for (std::ptrdiff_t block = -1; block < frames; block += BLOCK) {
      double loudest = 0;
      for (std::ptrdiff_t i = block - TAPS; i < block + BLOCK + TAPS; ++i)
        loudest = std::max(loudest, std::abs(at(i)));
      // No interpolated point can exceed the loudest sample in reach times gain, so skipping the
      // block cannot miss a higher peak.
      if (loudest * gain <= peak) continue;
      for (std::ptrdiff_t i = block; i < std::min(block + BLOCK, frames); ++i) {
        for (int phase = 1; phase < PHASES; ++phase) {
          double sum = 0;
          for (int tap = 0; tap < 2 * TAPS; ++tap) sum += kernels[phase][tap] * at(i + tap - TAPS + 1);
          peak = std::max(peak, std::abs(sum));
        }
      }
    }
  }
  return 20 * std::log10(std::max(peak, 1e-10));
}

Spectrum spectrum(const Audio& audio) {
  constexpr std::size_t WINDOW = 4096;
  std::vector<double> power(WINDOW / 2);
  // Windows overlap by half, so that what one fades out at its edge lies near the middle of the
  // next.
  for (std::size_t start = 0; start < std::max<std::size_t>(audio.frames(), 1); start += WINDOW / 2) {
    std::vector<std::complex<double>> values(WINDOW);
    for (std::size_t i = 0; i < WINDOW && start + i < audio.frames(); ++i) {
      double sample = 0;
      for (int c = 0; c < audio.channels; ++c) sample += audio.samples[(start + i) * audio.channels + c];
      values[i] = sample * (0.5 - 0.5 * std::cos(2 * pi * i / WINDOW));
    }
    fft(values);
    for (std::size_t bin = 1; bin < WINDOW / 2; ++bin) power[bin] += std::norm(values[bin]);
  }
  Spectrum result;
  double total = 0, moment = 0;
  for (std::size_t bin = 1; bin < WINDOW / 2; ++bin) {
    const double hertz = double(bin) * SAMPLE_RATE / WINDOW;
    // Bins are about 10.77 Hz apart: bin 13, at 140 Hz, falls in the first band and bin 14, at
    // 150.7 Hz, in the second.
    const auto band = std::ranges::lower_bound(Spectrum::EDGES, hertz) - Spectrum::EDGES.begin();
    result.shares[std::min<std::size_t>(band, Spectrum::EDGES.size() - 1)] += power[bin];
    total += power[bin], moment += power[bin] * hertz;
  }
  if (total > 0) {
    for (double& share : result.shares) share /= total;
    result.centroid = moment / total;
  }
  constexpr double FLATNESS_FROM_HZ = 100, FLATNESS_TO_HZ = 10000;
  double logSum = 0, sum = 0;
  int bins = 0;
  for (std::size_t bin = 1; bin < WINDOW / 2; ++bin) {
    const double hertz = double(bin) * SAMPLE_RATE / WINDOW;
    if (hertz < FLATNESS_FROM_HZ || hertz > FLATNESS_TO_HZ) continue;
    // The tiny addend keeps an empty bin from sending the logarithm to minus infinity.
    logSum += std::log(power[bin] + 1e-20), sum += power[bin], ++bins;
  }
  if (sum > 0) result.flatness = std::exp(logSum / bins) / (sum / bins);
  return result;
}

}  // namespace bake
