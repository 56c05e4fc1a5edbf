// A clock: it runs tweens, delayed calls and animations for as long as somebody advances it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace engine {

// Something that moves with a clock: a frame animation, a particle system.
class Animatable {
 public:
  virtual void advanceTime(Seconds time) = 0;

 protected:
  ~Animatable() = default;
};

// Everything runs in the order in which it was added. What is added during a step starts with the next
// one; what is removed during a step does not run again.
class Juggler {
 public:
  Juggler() = default;
  Juggler(const Juggler&) = delete;
  Juggler& operator=(const Juggler&) = delete;

  Tween& tween(const Owner& owner, Seconds duration, Ease curve = Ease::linear);
  Tween& delayCall(const Owner& owner, Seconds delay, Callback call);
  // Calls every `interval`, `count` times in all.
  Tween& repeatCall(const Owner& owner, Seconds interval, Callback call, int count = Tween::FOR_EVER);
  // Cancels the tweens and delayed calls that `owner` has on this clock.
  void removeTweens(const Owner& owner);

  // `owner` is the animatable itself or something that does not outlive it. Adding twice adds once.
  void add(const Owner& owner, Animatable& animatable);
  void remove(const Animatable& animatable);
  [[nodiscard]] bool contains(const Animatable& animatable) const;

  // Removes everything.
  void purge();

  void advanceTime(Seconds time);
  [[nodiscard]] Seconds elapsedTime() const { return elapsed_; }

 private:
  // Either a tween, which the clock owns, or an animatable, which it borrows under a lease.
  struct Entry {
    std::unique_ptr<Tween> tween;
    Animatable* animatable = nullptr;
    Lease lease;

    [[nodiscard]] bool live() const { return tween ? tween->running() : lease.valid(); }
  };

  std::vector<Entry> entries_;
  Seconds elapsed_{};
};

}  // namespace engine
