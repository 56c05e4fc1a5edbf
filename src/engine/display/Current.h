// A base for what exists once at a time and is needed all over the display tree.
#pragma once

#include <utility>

namespace engine {

// The newest living T is the current one. Several must die in the reverse order of their making.
template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  // Null when there is none.
  [[nodiscard]] static T* current() { return static_cast<T*>(current_); }

 protected:
  Current() : previous_(std::exchange(current_, this)) {}
  ~Current() { current_ = previous_; }

 private:
  static inline Current* current_ = nullptr;
  Current* previous_;
};

}  // namespace engine
