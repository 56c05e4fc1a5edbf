#include "bake/sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/sound/Meter.h"
#include "bake/sound/Sox.h"

namespace bake {
namespace {

/// Close to the K-weighting of broadcast loudness meters.
const Words EAR_WEIGHTING{"highpass", "60", "treble", "4", "1500"};
constexpr double SUSTAINED_SECONDS = 0.4;
/// A stretch with less than this share of the loudest one's power is a pause.
constexpr double PAUSE_POWER = 0.02;
constexpr double SILENT_POWER = 1e-10;
/// What the meter reads of silence.
constexpr double SILENT_LUFS = -70;
constexpr int LOUDNESS_ROUNDS = 3;

/// Leaves room for the overshoot of the Vorbis codec.
constexpr double CEILING_DECIBELS = -2.5;
constexpr double ATTACK_SECONDS = 0.003;
constexpr double RELEASE_SECONDS = 0.06;

/// The mean square of each of a row of overlapping windows.
std::vector<double> windowPowers(const Audio& audio, double seconds) {
  const std::size_t window = framesIn(seconds) * audio.channels;
  std::vector<double> powers;
  for (std::size_t start = 0; start < audio.samples.size(); start += window / 4) {
    const auto first = audio.samples.begin() + start;
    const auto last = first + std::min(window, audio.samples.size() - start);
    powers.push_back(std::inner_product(first, last, first, 0.0) / window);
  }
  return powers;
}

/// Lets the cut die away along the range, going twice round so that it carries over the seam.
template <typename Iterator>
void smear(Iterator first, Iterator last, double seconds) {
  const double decay = std::exp(-1 / (seconds * SAMPLE_RATE));
  double held = 0;
  for (int round = 0; round < 2; ++round) {
    for (auto cut = first; cut != last; ++cut) *cut = held = std::max(*cut, held * decay);
  }
}

}  // namespace

void setLoudness(const Place& source, Audio& audio, double decibels, Measure measure) {
  if (measure == Measure::integrated) {
    // What the limiter takes off, the next round puts back on, until both agree.
    for (int round = 0; round < LOUDNESS_ROUNDS; ++round) {
      const double loudness = integratedLoudness(audio);
      if (!(loudness > SILENT_LUFS)) throw Error(source, "makes no sound");
      audio.amplify(decibelsToGain(decibels - loudness));
      limitPeaks(audio);
    }
    return;
  }
  auto powers = windowPowers(applySox(source, audio, EAR_WEIGHTING), SUSTAINED_SECONDS);
  const double loudest = powers.empty() ? 0 : std::ranges::max(powers);
  if (!(loudest > SILENT_POWER)) throw Error(source, "makes no sound");

  std::erase_if(powers, [&](double power) { return power < loudest * PAUSE_POWER; });
  const double power = std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size();
  audio.amplify(decibelsToGain(decibels) / std::sqrt(power));
}

void limitPeaks(Audio& audio) {
  const double ceiling = decibelsToGain(CEILING_DECIBELS);
  std::vector<double> cuts(audio.frames());
  for (std::size_t i = 0; i < audio.samples.size(); ++i) {
    double& cut = cuts[i / audio.channels];
    cut = std::max(cut, 1 - ceiling / std::max<double>(ceiling, std::abs(audio.samples[i])));
  }
  smear(cuts.begin(), cuts.end(), RELEASE_SECONDS);
  smear(cuts.rbegin(), cuts.rend(), ATTACK_SECONDS);
  for (std::size_t i = 0; i < audio.samples.size(); ++i) audio.samples[i] *= 1 - cuts[i / audio.channels];
}

}  // namespace bake
