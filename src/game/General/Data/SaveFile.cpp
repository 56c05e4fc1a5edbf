/*
 * Keeps the table of saved keys and decides when the store is flushed: at once, or when the
 * outermost OneWrite ends.
 */
#include "game/General/Data/SaveFile.h"

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFolder.h"

namespace game {

SavedKey::SavedKey(SaveFile& file, std::string name, Group loadedWith, Reset clearedBy)
    : key(std::move(name)), group(loadedWith), reset(clearedBy), file_(file) {
  // The table keeps a bare pointer, so a key must stay at its address while the table is in use.
  file.keys_.push_back(this);
}

bool SavedKey::isStored() const { return file_.store().has(key); }

SaveFile::SaveFile(platform::SaveFolder& folder, std::string_view name)
    : store_(std::make_unique<platform::KeyValueStore>(folder, name)) {}

SaveFile::~SaveFile() = default;

SaveFile::OneWrite::OneWrite(SaveFile& file) : file_(file) {
  if (file_.holding_++ == 0) file_.store_->folder().hold();
}

SaveFile::OneWrite::~OneWrite() {
  if (--file_.holding_ > 0) return;
  // The flush comes before the release, so that it still falls under the folder's hold.
  if (std::exchange(file_.held_, false)) file_.store_->flush();
  file_.store_->folder().release();
}

void SaveFile::saveSharedObject() {
  if (holding_ > 0) {
    held_ = true;
  } else {
    store_->flush();
  }
}

void SaveFile::clearSharedObject() { store_->clear(); }

}  // namespace game
