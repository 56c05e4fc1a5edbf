/*
 * Keeps tweens and borrowed animatables in one list and steps them in the order they were added.
 * Cancelling or removing only marks an entry dead by ending its lease, so the list never shrinks
 * under a running callback; the sweep at the end of advanceTime does the erasing.
 */
#include "engine/core/Juggler.h"

#include <algorithm>

namespace engine {

Tween& Juggler::tween(const Owner& owner, Seconds duration, Ease curve) {
  entries_.push_back({.tween = std::make_unique<Tween>(owner, duration, curve)});
  return *entries_.back().tween;
}

Tween& Juggler::delayCall(const Owner& owner, Seconds delay, Callback call) {
  return tween(owner, delay).onComplete(std::move(call));
}

Tween& Juggler::repeatCall(const Owner& owner, Seconds interval, Callback call, int count) {
  // Shared, so that a call that keeps state sees the same state on its last run.
  const auto shared = [kept = std::make_shared<Callback>(std::move(call))] { (*kept)(); };
  // With a count of 3, onRepeat fires after runs 1 and 2 and onComplete after run 3, which makes
  // three calls.
  return tween(owner, interval).repeat(count).onRepeat(shared).onComplete(shared);
}

void Juggler::removeTweens(const Owner& owner) {
  for (Entry& entry : entries_) {
    if (entry.tween && entry.tween->belongsTo(owner)) entry.tween->cancel();
  }
}

void Juggler::add(const Owner& owner, Animatable& animatable) {
  // Dead entries do not count as contained, so something removed during a step can be added again
  // before the sweep.
  if (!contains(animatable)) entries_.push_back({.animatable = &animatable, .lease = owner.lease()});
}

void Juggler::remove(const Animatable& animatable) {
  for (Entry& entry : entries_) {
    if (entry.animatable == &animatable) entry.lease.end();
  }
}

bool Juggler::contains(const Animatable& animatable) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return entry.animatable == &animatable && entry.live(); });
}

void Juggler::purge() {
  for (Entry& entry : entries_) {
    if (entry.tween) entry.tween->cancel();
    entry.lease.end();
  }
}

void Juggler::advanceTime(Seconds time) {
  elapsed_ += time;
  // By index, since a callback may add entries; they are only ever erased below.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    // A callback that adds entries may reallocate the vector and leave this reference dangling, so
    // nothing reads it after the advance call.
    const Entry& entry = entries_[i];
    if (!entry.live()) continue;
    if (entry.tween) {
      entry.tween->advanceTime(time);
    } else {
      entry.animatable->advanceTime(time);
    }
  }
  std::erase_if(entries_, [](const Entry& entry) { return !entry.live(); });
}

}  // namespace engine
