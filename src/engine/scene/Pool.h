// Objects of one class that are used again instead of being freed: shots, enemies, sparks.
#pragma once

#include <memory>

#include "engine/scene/ObjectList.h"

namespace engine {

class State;

// A pool is a member of its screen, which updates and draws the live objects of all its pools.
class PoolBase {
 public:
  PoolBase(const PoolBase&) = delete;
  PoolBase& operator=(const PoolBase&) = delete;

  // How many are in play. A killed object counts until the end of the frame's update.
  [[nodiscard]] int liveCount() const { return static_cast<int>(live_.objects().size()); }
  [[nodiscard]] GameObject& liveObject(int index) const {
    return *live_.objects()[static_cast<std::size_t>(index)];
  }

 protected:
  explicit PoolBase(State& state);
  ~PoolBase();

  ObjectList live_;
  ObjectList::Objects free_;

 private:
  friend class State;

  State& state_;
};

// `T` has a constructor that takes the `Host` screen, and an `initialize` that starts each use of it.
// `T` may be an incomplete type wherever the pool is only declared or counted.
template <class T, class Host>
class Pool : public PoolBase {
 public:
  explicit Pool(Host& host) : PoolBase(host), host_(host) {}

  // Puts an object into play, building one only if none is free: pool.get({.x = 10, .y = 20}).
  template <class U = T>
  T& get(const typename U::Params& params) {
    if (free_.empty()) reserve(1);
    T& object = static_cast<T&>(*free_.back());
    std::unique_ptr<GameObject> taken = std::move(free_.back());
    free_.pop_back();
    live_.enter(std::move(taken));
    object.initialize(params);
    return object;
  }

  // Builds objects ahead of need.
  void reserve(int count) {
    for (int i = 0; i < count; ++i) free_.push_back(std::make_unique<T>(host_));
  }

  // Visits the objects that are in play now, oldest first. The visitor may take more from the pool.
  template <class Visitor>
  void forEach(Visitor visit) const {
    for (int i = 0, count = liveCount(); i < count; ++i) visit(static_cast<T&>(liveObject(i)));
  }

 private:
  Host& host_;
};

}  // namespace engine
