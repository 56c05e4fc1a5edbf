#include "game/General/Data/SaveFile.h"

#include "platform/storage/KeyValueStore.h"

namespace game {

SavedKey::SavedKey(SaveFile& file, std::string name, Group loadedWith, Reset clearedBy)
    : key(std::move(name)), group(loadedWith), reset(clearedBy), file_(file) {
  file.keys_.push_back(this);
}

bool SavedKey::isStored() const { return file_.store().has(key); }

SaveFile::SaveFile(platform::SaveFolder& folder, std::string_view name)
    : store_(std::make_unique<platform::KeyValueStore>(folder, name)) {}

SaveFile::~SaveFile() = default;

void SaveFile::saveSharedObject() { store_->flush(); }

void SaveFile::clearSharedObject() { store_->clear(); }

}  // namespace game
