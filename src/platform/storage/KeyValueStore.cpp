#include "platform/storage/KeyValueStore.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/storage/SaveFolder.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// A file that nests deeper is garbled, and following it could exhaust the stack.
constexpr int DEEPEST_NESTING = 32;
constexpr double LARGEST_EXACT_INTEGER = 0x1p53;

Value fromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Value::List items;
    for (const Json& item : json) items.push_back(fromJson(item));
    return items;
  }
  if (json.is_object()) {
    Value::Record fields;
    for (const auto& [name, field] : json.items()) fields.emplace_back(name, fromJson(field));
    return fields;
  }
  return {};
}

struct ToJson {
  Json operator()(const Value& value) const { return std::visit(*this, value.content()); }
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(bool flag) const { return flag; }
  Json operator()(const std::string& text) const { return text; }

  Json operator()(double number) const {
    const bool whole = std::abs(number) <= LARGEST_EXACT_INTEGER && number == std::trunc(number);
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
  }

  Json operator()(const Value::List& items) const {
    Json json = Json::array();
    for (const Value& item : items) json.push_back((*this)(item));
    return json;
  }

  Json operator()(const Value::Record& fields) const {
    Json json = Json::object();
    for (const auto& [name, field] : fields) json[name] = (*this)(field);
    return json;
  }
};

std::optional<KeyValueStore::Entries> parse(const std::string& text) {
  bool tooDeep = false;
  const auto watchDepth = [&tooDeep](int depth, Json::parse_event_t, const Json&) {
    tooDeep = tooDeep || depth > DEEPEST_NESTING;
    return true;
  };
  const Json json = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || !json.is_object()) return std::nullopt;

  KeyValueStore::Entries entries;
  for (const auto& [key, value] : json.items()) entries.emplace(key, fromJson(value));
  return entries;
}

}  // namespace

KeyValueStore::KeyValueStore(SaveFolder& folder, std::string_view name)
    : folder_(folder), fileName_(std::string(name) + ".json") {
  folder_.load(fileName_, [this](const std::string& text) {
    auto entries = parse(text);
    if (entries) entries_ = std::move(*entries);
    return entries.has_value();
  });
}

const Value& KeyValueStore::get(std::string_view key) const {
  static const Value ABSENT;
  const auto found = entries_.find(key);
  return found == entries_.end() ? ABSENT : found->second;
}

void KeyValueStore::set(std::string_view key, Value value) {
  entries_.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::remove(std::string_view key) { entries_.erase(std::string(key)); }

void KeyValueStore::flush() {
  folder_.save(fileName_, [snapshot = Value::Record(entries_.begin(), entries_.end())] {
    return ToJson()(snapshot).dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
  });
}

}  // namespace platform
