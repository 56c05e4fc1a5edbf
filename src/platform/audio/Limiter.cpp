#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::size_t RING = Limiter::LOOKAHEAD_FRAMES + 1;

}  // namespace

Limiter::Limiter(int sampleRate, int channels)
    : channels_(channels),
      release_(1 - std::exp(-1 / (RELEASE_SECONDS * sampleRate))),
      delayed_(RING * channels),
      wanted_(RING, 1),
      smoothed_(RING, 1),
      smoothedSum_(RING) {}

// The gain that reaches a frame is the mean of the released gains of the frames from it to a look-ahead
// later. Each of those is at most the least gain wanted over the look-ahead before it, which includes the
// frame, so no frame is played louder than it can be.
void Limiter::process(std::span<float> samples) {
  for (std::size_t frame = 0; frame + channels_ <= samples.size(); frame += channels_) {
    float loudest = 0;
    for (int c = 0; c < channels_; ++c) loudest = std::max(loudest, std::abs(samples[frame + c]));
    wanted_[at_] = loudest > CEILING ? CEILING / loudest : 1;

    const double least = *std::min_element(wanted_.begin(), wanted_.end());
    released_ = least < released_ ? least : released_ + (least - released_) * release_;
    smoothedSum_ += released_ - smoothed_[at_];
    smoothed_[at_] = released_;
    const auto gain = static_cast<float>(std::min(smoothedSum_ / RING, 1.0));

    // The oldest frame in the ring goes out as the newest comes in.
    const std::size_t oldest = (at_ + 1) % RING;
    for (int c = 0; c < channels_; ++c) {
      const float out = delayed_[oldest * channels_ + c] * gain;
      delayed_[at_ * channels_ + c] = samples[frame + c];
      samples[frame + c] = out;
    }
    at_ = oldest;
  }
}

}  // namespace platform
