// The player's key-value store, and the table of the keys that are kept in it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class KeyValueStore;
class SaveFolder;
}  // namespace platform

namespace game {

// The keys that are loaded together.
enum class Group { loose, achievements, levels, arcade };

// Which reset brings a key back to its default.
enum class Reset {
  progress,  // Both the progress reset and the complete one.
  complete,
  inMemory,  // The complete one, which however leaves the stored value alone.
};

class SaveFile;

// One row of the table. It enters the table when it is constructed.
class SavedKey {
 public:
  SavedKey(const SavedKey&) = delete;
  SavedKey& operator=(const SavedKey&) = delete;

  // Takes the stored value, if that is a sound one.
  virtual void read() = 0;
  // These put the value, or the default, into the store's working copy.
  virtual void write() const = 0;
  virtual void writeDefault() const = 0;
  virtual void restoreDefault() = 0;

  [[nodiscard]] bool isStored() const;

  const std::string key;
  const Group group;
  const Reset reset;

 protected:
  SavedKey(SaveFile& file, std::string name, Group loadedWith, Reset clearedBy);
  ~SavedKey() = default;

  SaveFile& file_;
};

class SaveFile {
 public:
  // While one lives, the file's flushes wait, and its end makes them one: for what a player counts as one
  // change, such as the coins paid and the item bought with them, which no kill may part. The other files of
  // its folder, such as the game services' record of an achievement, wait for its end too, each written once.
  class OneWrite {
   public:
    explicit OneWrite(SaveFile& file);
    OneWrite(const OneWrite&) = delete;
    OneWrite& operator=(const OneWrite&) = delete;
    ~OneWrite();

   private:
    SaveFile& file_;
  };

  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  [[nodiscard]] platform::KeyValueStore& store() const { return *store_; }
  [[nodiscard]] const std::vector<SavedKey*>& savedKeys() const { return keys_; }

  // Flushes the store, or at the end of the OneWrite that holds it.
  void saveSharedObject();
  // Removes every key from the store, without flushing.
  void clearSharedObject();

 protected:
  SaveFile(platform::SaveFolder& folder, std::string_view name);
  ~SaveFile();

  SaveFile& saveFile() { return *this; }

 private:
  friend SavedKey;

  std::unique_ptr<platform::KeyValueStore> store_;
  std::vector<SavedKey*> keys_;
  int holding_ = 0;    // The OneWrites alive.
  bool held_ = false;  // A flush waits for them.
};

}  // namespace game
