/*
 * Reads a value back as the type the caller expects, and gives nothing when another type is held:
 * text "5" is not the number 5. Whole numbers and dates both go through asNumber(), as they are
 * kept as doubles.
 */
#include "platform/storage/Value.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

// The year 10000: later than any clock, and far from where arithmetic on dates overflows.
constexpr double LATEST_DATE = 253'402'300'800'000;

template <class T>
std::optional<T> copyOf(const Value::Content& content) {
  const T* held = std::get_if<T>(&content);
  return held ? std::optional(*held) : std::nullopt;
}

}  // namespace

std::optional<bool> Value::asBool() const { return copyOf<bool>(content_); }

std::optional<double> Value::asNumber() const { return copyOf<double>(content_); }

std::optional<std::string> Value::asText() const { return copyOf<std::string>(content_); }

std::optional<int> Value::asInt() const {
  const auto number = asNumber();
  // The range is checked first because casting a double that does not fit is undefined. 2.9 gives
  // 2, 3e9 gives nothing, and NaN fails the comparison.
  if (number && std::abs(*number) <= std::numeric_limits<int>::max()) return static_cast<int>(*number);
  return std::nullopt;
}

std::optional<Date> Value::asDate() const {
  const auto number = asNumber();
  if (number && std::abs(*number) <= LATEST_DATE) {
    return Date(std::chrono::milliseconds(static_cast<std::int64_t>(*number)));
  }
  return std::nullopt;
}

bool Value::operator==(const Value& other) const { return content_ == other.content_; }

}  // namespace platform
