/*
 * Builds a tween through chained setters, then plays it on one signed clock, elapsed_, which is
 * negative while waiting. Each advance starts the tween if needed, applies the eased progress to
 * its tracks and finishes the run once its duration is reached. The loop lets one long step
 * complete several runs. The lease decides whether the tween is still running, so cancelling takes
 * effect between any two callbacks.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps a tween of no length from repeating endlessly within one step.
constexpr Seconds SHORTEST = 0.0001s;

}  // namespace

Tween::Tween(const Owner& owner, Seconds duration, Ease curve)
    : owner_(&owner), lease_(owner.lease()), duration_(std::max(duration, SHORTEST)), curve_(curve) {}

Tween& Tween::to(double& value, double end) {
  tracks_.push_back({.value = &value, .start = value, .end = end});
  return *this;
}

Tween& Tween::fromTo(double start, double end, std::function<void(double)> set) {
  tracks_.push_back({.value = nullptr, .set = std::move(set), .start = start, .end = end});
  return *this;
}

Tween& Tween::delay(Seconds wait) {
  // A wait of 1s sets the clock to -1, and advanceTime does nothing until it has passed zero.
  elapsed_ = -wait;
  return *this;
}

Tween& Tween::repeat(int count, Seconds pause) {
  runs_ = count;
  pause_ = pause;
  return *this;
}

Tween& Tween::reverse() {
  reverse_ = true;
  return *this;
}

Tween& Tween::onStart(Callback callback) {
  onStart_ = std::move(callback);
  return *this;
}

Tween& Tween::onUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::onRepeat(Callback callback) {
  onRepeat_ = std::move(callback);
  return *this;
}

Tween& Tween::onComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}

void Tween::cancel() {
  lease_.end();
  dropCallbacks();
}

// Any callback may cancel the tween or destroy its owner, so `running` is asked again after each.
void Tween::advanceTime(Seconds time) {
  elapsed_ += time;
  while (running() && elapsed_ > TIME_MARGIN) {
    if (!started_) start();
    const bool over = elapsed_ >= duration_ - TIME_MARGIN;
    apply(over ? 1 : elapsed_ / duration_);
    if (!over || !running()) return;
    finishRun();
  }
}

void Tween::start() {
  started_ = true;
  if (onStart_) onStart_();
  if (!running()) return;
  for (Track& track : tracks_) {
    // Read after onStart_, so a value which that callback sets becomes the starting point.
    if (track.value) track.start = *track.value;
  }
}

void Tween::apply(double ratio) {
  const bool backwards = reverse_ && runsDone_ % 2 == 1;
  const double progress = ease(curve_, backwards ? 1 - ratio : ratio);
  for (const Track& track : tracks_) {
    // A setter may have cancelled the tween, in which case the remaining tracks keep their values.
    if (!running()) return;
    const double value = std::lerp(track.start, track.end, progress);
    if (track.value) {
      *track.value = value;
    } else {
      track.set(value);
    }
  }
  if (onUpdate_ && running()) onUpdate_();
}

void Tween::finishRun() {
  // A count of 0 never matches, because runsDone_ is already 1 at the first comparison.
  if (++runsDone_ == runs_) {
    cancel();
    if (onComplete_) onComplete_();
    return;
  }
  // Keeps the overshoot: with a duration of 0.3, a pause of 0.1 and 0.35 elapsed, the clock goes
  // to -0.05.
  elapsed_ -= duration_ + pause_;
  if (onRepeat_) onRepeat_();
}

}  // namespace engine
