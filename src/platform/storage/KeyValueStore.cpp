#include "platform/storage/KeyValueStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/storage/SaveFolder.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// A file that nests deeper, or is larger, is garbled or crafted: the game's own are 4 deep and 20 kB big.
constexpr std::size_t DEEPEST_NESTING = 32;
constexpr std::size_t LARGEST_FILE = 1 << 20;
constexpr double LARGEST_EXACT_INTEGER = 0x1p53;

// Builds the entries as it reads, and gives up at the first thing that no saved file holds.
class Reader final : public nlohmann::json_sax<Json> {
 public:
  // Once the whole text is read.
  KeyValueStore::Entries entries;

  bool null() override { return put({}); }
  bool boolean(bool flag) override { return put(flag); }
  bool number_integer(number_integer_t number) override { return put(static_cast<double>(number)); }
  bool number_unsigned(number_unsigned_t number) override { return put(static_cast<double>(number)); }
  bool number_float(number_float_t number, const string_t&) override { return put(number); }
  bool string(string_t& text) override { return put(std::move(text)); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return open(true); }
  bool key(string_t& name) override {
    open_.back().key = std::move(name);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

 private:
  struct Open {
    bool isRecord;
    Value::List items;
    Value::Record fields;
    std::string key;
  };

  bool open(bool isRecord) {
    if (open_.size() == DEEPEST_NESTING || (open_.empty() && !isRecord)) return false;
    open_.push_back({.isRecord = isRecord});
    return true;
  }

  bool put(Value value) {
    if (open_.empty()) return false;
    Open& into = open_.back();
    if (into.isRecord) {
      into.fields.emplace_back(std::move(into.key), std::move(value));
    } else {
      into.items.push_back(std::move(value));
    }
    return true;
  }

  // A record's fields come out by name, and of two with one name the later stays.
  bool close() {
    Open done = std::move(open_.back());
    open_.pop_back();
    if (!done.isRecord) return put(std::move(done.items));
    if (open_.empty()) {
      for (auto& [key, value] : done.fields) entries.insert_or_assign(std::move(key), std::move(value));
      return true;
    }
    Value::Record fields;
    std::stable_sort(done.fields.begin(), done.fields.end(),
                     [](const auto& one, const auto& other) { return one.first < other.first; });
    for (auto& field : done.fields) {
      if (!fields.empty() && fields.back().first == field.first) fields.pop_back();
      fields.push_back(std::move(field));
    }
    return put(std::move(fields));
  }

  std::vector<Open> open_;
};

// The file's text as the JSON library lays out its own tree of these values, one space an indent, but written
// straight from them, without building the tree. A whole number that a double holds exactly is written as an
// integer. The library still writes the other numbers, and any text but plain printable ASCII, which it
// escapes in its own ways.
class Writer {
 public:
  explicit Writer(std::string& text) : text_(text) {}

  void write(const Value& value, std::size_t indent) {
    std::visit([&](const auto& content) { put(content, indent); }, value.content());
  }

  // Its fields in the order of their names, and of two with one name the later, as the library's objects
  // keep them.
  void put(const Value::Record& fields, std::size_t indent) {
    const auto byName = [](const auto& one, const auto& other) { return one.first < other.first; };
    if (std::adjacent_find(fields.begin(), fields.end(), std::not_fn(byName)) == fields.end()) {
      return putFields(fields, indent);
    }
    std::map<std::string_view, const Value*> sorted;
    for (const auto& [name, field] : fields) sorted.insert_or_assign(name, &field);
    putFields(sorted, indent);
  }

 private:
  void put(std::monostate, std::size_t) { text_ += "null"; }
  void put(bool flag, std::size_t) { text_ += flag ? "true" : "false"; }
  void put(const std::string& text, std::size_t) { putText(text); }

  void put(double number, std::size_t) {
    if (std::abs(number) <= LARGEST_EXACT_INTEGER && number == std::trunc(number)) {
      std::array<char, 24> digits{};
      const auto end = std::to_chars(digits.begin(), digits.end(), static_cast<std::int64_t>(number)).ptr;
      text_.append(digits.begin(), end);
    } else {
      text_ += Json(number).dump();
    }
  }

  void put(const Value::List& items, std::size_t indent) {
    if (items.empty()) {
      text_ += "[]";
      return;
    }
    text_ += "[\n";
    for (const Value& item : items) {
      text_.append(indent + 1, ' ');
      write(item, indent + 1);
      text_ += ",\n";
    }
    closeWith(']', indent);
  }

  template <class Fields>
  void putFields(const Fields& fields, std::size_t indent) {
    if (fields.empty()) {
      text_ += "{}";
      return;
    }
    text_ += "{\n";
    for (const auto& [name, field] : fields) {
      text_.append(indent + 1, ' ');
      putText(name);
      text_ += ": ";
      if constexpr (std::is_pointer_v<std::decay_t<decltype(field)>>) {
        write(*field, indent + 1);
      } else {
        write(field, indent + 1);
      }
      text_ += ",\n";
    }
    closeWith('}', indent);
  }

  // In place of the last comma.
  void closeWith(char bracket, std::size_t indent) {
    text_.resize(text_.size() - 2);
    text_ += '\n';
    text_.append(indent, ' ');
    text_ += bracket;
  }

  void putText(std::string_view text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char letter) {
      const auto byte = static_cast<unsigned char>(letter);
      return byte >= 0x20 && byte <= 0x7f && letter != '"' && letter != '\\';
    });
    if (!plain) {
      text_ += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
    }
    text_ += '"';
    text_ += text;
    text_ += '"';
  }

  std::string& text_;
};

std::string textOf(const Value::Record& entries) {
  std::string text;
  Writer(text).put(entries, 0);
  text += '\n';
  return text;
}

std::optional<KeyValueStore::Entries> parse(const std::string& text) {
  Reader reader;
  if (!Json::sax_parse(text, &reader)) return std::nullopt;
  return std::move(reader.entries);
}

}  // namespace

KeyValueStore::KeyValueStore(SaveFolder& folder, std::string_view name)
    : folder_(folder), fileName_(std::string(name) + ".json") {
  folder_.load(fileName_, LARGEST_FILE, [this](const std::string& text) {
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
  folder_.save(fileName_,
               [snapshot = Value::Record(entries_.begin(), entries_.end())] { return textOf(snapshot); });
}

}  // namespace platform
