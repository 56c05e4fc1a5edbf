// A change of some values over time, run by a Juggler. With no values it is a delayed call.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Owner.h"
#include "engine/core/Time.h"

namespace engine {

using Callback = std::function<void()>;

// Set up in one expression, right where the juggler hands it out:
//
//   juggler.tween(card, 0.3s, Ease::easeOut).to(card.alpha, 0).delay(1s).onComplete([this] { close(); });
//
// The values and callbacks must live as long as the tween's owner. Keep a Ref<Tween> to reach it later.
class Tween : public Owner {
 public:
  static constexpr int FOR_EVER = 0;

  Tween(const Owner& owner, Seconds duration, Ease curve);

  // Moves `value` to `end`, from wherever it stands when the delay is over.
  Tween& to(double& value, double end);
  // The same for a value that is behind a setter.
  Tween& fromTo(double start, double end, std::function<void(double)> set);

  Tween& delay(Seconds wait);
  // Runs `count` times in all, pausing for `pause` between two runs.
  Tween& repeat(int count, Seconds pause = 0s);
  // Every second run goes backwards.
  Tween& reverse();

  Tween& onStart(Callback callback);
  Tween& onUpdate(Callback callback);
  // At the end of every run but the last.
  Tween& onRepeat(Callback callback);
  Tween& onComplete(Callback callback);

  // Stops where it is, without completing.
  void cancel();

  [[nodiscard]] bool running() const { return lease_.valid(); }
  [[nodiscard]] bool belongsTo(const Owner& owner) const { return running() && owner_ == &owner; }

  void advanceTime(Seconds time);

 private:
  struct Track {
    double* value;
    std::function<void(double)> set;
    double start;
    double end;
  };

  void start();
  void apply(double ratio);
  void finishRun();

  const Owner* owner_;
  Lease lease_;
  Seconds duration_;
  Ease curve_;
  std::vector<Track> tracks_;
  Seconds elapsed_{};  // Negative while waiting.
  Seconds pause_{};
  int runs_ = 1;
  int runsDone_ = 0;
  bool reverse_ = false;
  bool started_ = false;
  Callback onStart_, onUpdate_, onRepeat_, onComplete_;
};

}  // namespace engine
