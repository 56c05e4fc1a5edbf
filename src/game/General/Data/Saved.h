// A value that outlives the run. It reads like a plain field, and assigning to it saves it.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "game/General/Data/SaveFile.h"
#include "platform/Date.h"

namespace game {

using platform::Date;

enum class Write {
  onChange,  // Written and flushed when the value differs.
  always,    // Written and flushed at every assignment.
  lazily,    // Written, but on disk only with the next flush: for what changes with every kill.
};

template <class T>
struct SaveRule {
  // A stored value that fails this, or is of another type or shape, gives way to the default.
  std::function<bool(const T&)> valid;
  Write write = Write::onChange;
  Group group = Group::loose;
  Reset reset = Reset::complete;
  // Runs after an assignment has been saved.
  std::function<void()> then;
};

template <class T>
std::function<bool(const T&)> within(T low, T high = std::numeric_limits<T>::max()) {
  return [=](const T& value) { return low <= value && value <= high; };
}

// `count + amount`, stopping at the largest int.
constexpr int saturatingAdd(int count, int amount) {
  constexpr int LARGEST = std::numeric_limits<int>::max();
  return amount > 0 && count > LARGEST - amount ? LARGEST : count + amount;
}

// The largest count that a saved number holds to the unit.
inline constexpr std::int64_t LARGEST_EXACT_COUNT = std::int64_t{1} << 53;

// `count + amount`, stopping at the largest exact count.
constexpr std::int64_t saturatingAdd(std::int64_t count, int amount) {
  return amount > 0 && count > LARGEST_EXACT_COUNT - amount ? LARGEST_EXACT_COUNT : count + amount;
}

// The types that can be saved are listed in Saved.cpp.
template <class T>
class Saved final : public SavedKey {
 public:
  Saved(SaveFile& file, std::string name, T initial, SaveRule<T> rule = {});

  [[nodiscard]] const T& get() const { return value_; }
  operator const T&() const { return value_; }
  Saved& operator=(const T& value);

  // Changes the value in memory only.
  void hold(const T& value) { value_ = value; }

  void read() override;
  void write() const override;
  void writeDefault() const override;
  void restoreDefault() override { value_ = initial_; }

 private:
  T initial_;
  T value_;
  SaveRule<T> rule_;
};

}  // namespace game
