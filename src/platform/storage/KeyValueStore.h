// Saved data: values by key, kept in memory and written as one flat JSON object at each flush.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/storage/Value.h"

namespace platform {

class SaveFolder;

// `store.get("coins").asInt().value_or(0)`. Keys that nobody asks for are written back as they were read.
class KeyValueStore {
 public:
  using Entries = std::map<std::string, Value, std::less<>>;

  // Loads `<name>.json`, or its last good copy, or starts empty.
  KeyValueStore(SaveFolder& folder, std::string_view name);

  [[nodiscard]] bool has(std::string_view key) const { return entries_.contains(key); }
  // A null value for a key that is absent.
  [[nodiscard]] const Value& get(std::string_view key) const;
  [[nodiscard]] const Entries& entries() const { return entries_; }
  [[nodiscard]] SaveFolder& folder() const { return folder_; }

  // These change the working copy only.
  void set(std::string_view key, Value value);
  void remove(std::string_view key);
  void clear() { entries_.clear(); }

  // Hands the working copy to the folder to be written, and returns at once.
  void flush();

 private:
  SaveFolder& folder_;
  std::string fileName_;
  Entries entries_;
};

}  // namespace platform
