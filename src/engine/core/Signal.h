// A typed event with any number of listeners, called in the order in which they were added.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"

namespace engine {

// A listener may do anything while it is called: add or remove listeners, dispatch again, or destroy its
// owner or the signal. Listeners added during a dispatch wait for the next one.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { removeAll(); }

  void add(const Owner& owner, Listener listener) { connect(owner, std::move(listener), false); }
  void addOnce(const Owner& owner, Listener listener) { connect(owner, std::move(listener), true); }

  // Removes every listener that `owner` added.
  void remove(const Owner& owner) {
    for (const auto& slot : slots_) {
      if (slot->owner == &owner) slot->lease.end();
    }
  }

  void removeAll() {
    for (const auto& slot : slots_) slot->lease.end();
    slots_.clear();
  }

  void dispatch(Args... args) const {
    // The copies keep the slots alive, and nothing of `this` is touched after the first call.
    if (slots_.size() == 1) return call(*SlotPointer(slots_.front()), args...);
    for (const auto& slot : std::vector(slots_)) call(*slot, args...);
  }

 private:
  struct Slot {
    const Owner* owner;
    Lease lease;
    Listener listener;
    bool once;
  };
  using SlotPointer = std::shared_ptr<Slot>;

  void connect(const Owner& owner, Listener listener, bool once) {
    std::erase_if(slots_, [](const SlotPointer& slot) { return !slot->lease.valid(); });
    slots_.push_back(std::make_shared<Slot>(Slot{&owner, owner.lease(), std::move(listener), once}));
  }

  static void call(Slot& slot, Args&... args) {
    if (!slot.lease.valid()) return;
    if (slot.once) slot.lease.end();
    slot.listener(args...);
  }

  std::vector<SlotPointer> slots_;
};

}  // namespace engine
