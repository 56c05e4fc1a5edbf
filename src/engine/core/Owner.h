// What ties a callback to an object, so that the callback never runs once the object is gone.
#pragma once

#include <memory>

namespace engine {

// A weak hold on an Owner, kept beside a callback. It lapses when the owner dies or drops its callbacks.
class Lease {
 public:
  Lease() = default;

  [[nodiscard]] bool valid() const { return !token_.expired(); }
  void end() { token_.reset(); }

 private:
  friend class Owner;
  explicit Lease(std::weak_ptr<const void> token) : token_(std::move(token)) {}

  std::weak_ptr<const void> token_;
};

// A base of whatever listens to signals or schedules tweens and calls. It also serves as a member, to
// group callbacks that are cancelled together.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  [[nodiscard]] Lease lease() const {
    if (!token_) token_ = std::make_shared<char>();
    return Lease(token_);
  }

  // Cancels every listener, tween and delayed call of this owner, on every signal and clock.
  void dropCallbacks() { token_.reset(); }

 private:
  mutable std::shared_ptr<const void> token_;
};

// A pointer to an Owner that turns null when its target dies or drops its callbacks (as a pooled object
// does on its way back to the pool).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target), lease_(target ? target->lease() : Lease()) {}

  [[nodiscard]] T* get() const { return lease_.valid() ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return lease_.valid(); }

 private:
  T* target_ = nullptr;
  Lease lease_;
};

}  // namespace engine
