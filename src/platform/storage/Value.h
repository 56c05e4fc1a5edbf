// What the store keeps under a key. A saved file may hold anything, so every reading can come back empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Date.h"

namespace platform {

class Value {
 public:
  using List = std::vector<Value>;
  using Record = std::vector<std::pair<std::string, Value>>;
  using Content = std::variant<std::monostate, bool, double, std::string, List, Record>;

  Value() = default;
  Value(bool flag) : content_(flag) {}
  Value(int number) : content_(static_cast<double>(number)) {}
  Value(std::int64_t number) : content_(static_cast<double>(number)) {}
  Value(double number) : content_(number) {}
  Value(const char* text) : content_(std::string(text)) {}
  Value(std::string_view text) : content_(std::string(text)) {}
  Value(std::string text) : content_(std::move(text)) {}
  // Kept as a number of milliseconds.
  Value(Date date) : content_(static_cast<double>(date.time_since_epoch().count())) {}
  Value(List items) : content_(std::move(items)) {}
  Value(Record fields) : content_(std::move(fields)) {}

  [[nodiscard]] std::optional<bool> asBool() const;
  [[nodiscard]] std::optional<double> asNumber() const;
  // Cut toward zero; nothing for a number that an int cannot hold.
  [[nodiscard]] std::optional<int> asInt() const;
  [[nodiscard]] std::optional<std::string> asText() const;
  [[nodiscard]] std::optional<Date> asDate() const;
  [[nodiscard]] const List* asList() const { return std::get_if<List>(&content_); }
  [[nodiscard]] const Content& content() const { return content_; }

  bool operator==(const Value& other) const;

 private:
  Content content_;
};

}  // namespace platform
