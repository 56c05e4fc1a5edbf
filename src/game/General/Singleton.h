// The objects of which a run has one. Each is made on first use and dies with Main, the newest first.
#pragma once

#include <memory>

namespace game {

// Hands `instance` to the running Main.
void keepUntilExit(std::shared_ptr<void> instance);

// A class derives from Singleton<itself>, and befriends it to keep its constructor private.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& getInstance() {
    if (!instance_) {
      std::shared_ptr<T> made(new T);
      instance_ = made.get();
      keepUntilExit(std::move(made));
    }
    return *instance_;
  }

  [[nodiscard]] static bool hasInstance() { return instance_ != nullptr; }

 protected:
  Singleton() = default;
  ~Singleton() { instance_ = nullptr; }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace game
