/*
 * Keeps a queue of paths and turns it, a bounded amount in each step, into atlases, sounds and
 * fonts kept by file stem. loadQueue() asks for the files and joins the juggler, whose steps then
 * call advanceTime(): it waits for the download, expands folders, loads from the front of the
 * queue and reports a ratio until the queue is empty. Names are looked up in what has been loaded
 * so far, so a getter called during a load finds only the files already done.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFile.h"
#include "engine/core/Missing.h"
#include "platform/Log.h"
#include "platform/graphics/Typeface.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A step loads one atlas or this many other files. It is a count and not a time, so that runs replay.
constexpr int FILES_PER_STEP = 16;

// A name that is not there gives a null pointer. The maps compare with std::less<>, which lets
// find() take the string_view as it is.
template <class Map>
typename Map::mapped_type lookUp(const Map& assets, std::string_view kind, std::string_view name) {
  if (const auto found = assets.find(name); found != assets.end()) return found->second;
  reportMissing(kind, name);
  return {};
}

}  // namespace

void AssetManager::enqueue(const fs::path& path) { queue_.push_back(path); }

void AssetManager::listFolders() {
  std::deque<fs::path> files;
  for (const fs::path& path : queue_) {
    std::error_code error;
    if (!fs::is_directory(path, error)) {
      files.push_back(path);
      continue;
    }
    std::vector<fs::path> inside;
    for (fs::recursive_directory_iterator it(path, error), end; it != end; it.increment(error)) {
      if (!it->is_directory(error)) inside.push_back(it->path());
    }
    if (error) platform::log("cannot list {}: {}", path.string(), error.message());
    // Directory iteration has no set order. Sorting fixes the load order, which decides which
    // atlas wins a picture name that two of them have.
    std::sort(inside.begin(), inside.end());
    files.insert(files.end(), inside.begin(), inside.end());
  }
  queue_ = std::move(files);
}

void AssetManager::loadQueue(Juggler& juggler, const Owner& owner, std::function<void(double)> onProgress) {
  // Cuts short a load still under way. The files it had not reached stay in the queue and are
  // loaded with the new ones.
  stopLoading();
  fetching_ = files_.fetch({queue_.begin(), queue_.end()});
  // Files already there leave the share at 0, so that reading alone fills the progress from 0 to
  // 1.
  if (files_.arrived(*fetching_) < 1) downloadShare_ = DOWNLOAD_SHARE;
  onProgress_.add(owner, std::move(onProgress));
  juggler.add(loading_, *this);
}

void AssetManager::loadQueueNow() {
  listFolders();
  while (!queue_.empty()) loadNext();
}

void AssetManager::stopLoading() {
  loading_.dropCallbacks();
  onProgress_.removeAll();
  fetching_.reset();
  downloadShare_ = 0;
  filesLoaded_ = 0;
}

void AssetManager::purge() {
  stopLoading();
  queue_.clear();
  atlases_.clear();
  sounds_.clear();
  fonts_.clear();
}

void AssetManager::advanceTime(Seconds /*time*/) {
  if (fetching_) {
    if (const double arrived = files_.arrived(*fetching_); arrived < 1) {
      return onProgress_.dispatch(downloadShare_ * arrived);
    }
    fetching_.reset();
    listFolders();
  }
  // An atlas uses up a whole step's work, but smaller files may come before it: 15 sounds and then
  // an atlas still load in one step.
  for (int work = 0; work < FILES_PER_STEP && !queue_.empty();) work += loadNext();
  if (!queue_.empty()) {
    // With a share of 0.9, 5 files loaded and 15 waiting give 0.9 + 0.1 * 0.25 = 0.925. The queue
    // is not empty here, so the divisor is above 0.
    const double read = static_cast<double>(filesLoaded_) / static_cast<double>(filesLoaded_ + queue_.size());
    return onProgress_.dispatch(downloadShare_ + (1 - downloadShare_) * read);
  }
  // Done before the last report, since a listener may answer it with a new loadQueue(), whose
  // place in the juggler would otherwise be dropped here.
  loading_.dropCallbacks();
  onProgress_.dispatch(1);
}

// Answers with the share of a step that the file took.
int AssetManager::loadNext() {
  // Taken off the queue before it is loaded, so that a file that throws is not tried again.
  const fs::path file = std::move(queue_.front());
  queue_.pop_front();
  ++filesLoaded_;

  const fs::path type = file.extension();
  if (type == ".xml") {
    addTextureAtlas(file.stem().string(), TextureAtlas::fromFile(file));
    return FILES_PER_STEP;
  }
  if (type == ".ogg" || type == ".wav") {
    loadSound(file);
  } else if (type == ".ttf" || type == ".otf" || type == ".ttc") {
    loadFont(file);
  } else if (std::error_code ignored; !fs::exists(file, ignored)) {
    platform::log("{} is missing", file.string());
  }
  return 1;
}

void AssetManager::loadSound(const fs::path& file) {
  try {
    const std::string bytes = readAssetFile(file);
    sounds_[file.stem().string()] = std::make_shared<Bytes::element_type>(bytes.begin(), bytes.end());
  } catch (const AssetError& error) {
    platform::logLine(error.what());
  }
}

void AssetManager::loadFont(const fs::path& file) {
  // Kept outside the try block: its AssetError is a runtime_error too, and would be wrapped a
  // second time below.
  std::string bytes = readAssetFile(file);
  try {
    fonts_[file.stem().string()] = std::make_shared<const platform::Typeface>(std::move(bytes));
  } catch (const std::runtime_error& error) {
    throw AssetError(file.string(), error.what());
  }
}

void AssetManager::addTextureAtlas(const std::string& name, TextureAtlas atlas) {
  // The replacement goes to the back: with atlases A and B, adding A again leaves B first, which
  // then gives the pictures that both have.
  std::erase_if(atlases_, [&name](const NamedAtlas& entry) { return entry.name == name; });
  atlases_.push_back({name, std::move(atlas)});
}

Texture AssetManager::findTexture(std::string_view name) const {
  for (const NamedAtlas& entry : atlases_) {
    if (Texture texture = entry.atlas.findTexture(name)) return texture;
  }
  return {};
}

Texture AssetManager::getTexture(std::string_view name) const {
  Texture texture = findTexture(name);
  if (!texture) reportMissing("picture", name);
  return texture;
}

std::vector<Texture> AssetManager::getTextures(std::string_view prefix) const {
  std::vector<Texture> textures = findTextures(prefix);
  if (textures.empty()) reportMissing("picture", prefix);
  return textures;
}

std::vector<Texture> AssetManager::findTextures(std::string_view prefix) const {
  std::vector<Texture> textures;
  for (const NamedAtlas& entry : atlases_) {
    std::vector<Texture> found = entry.atlas.findTextures(prefix);
    std::move(found.begin(), found.end(), std::back_inserter(textures));
  }
  // Stable, so that frames of one name stay in the order in which they were gathered.
  std::stable_sort(textures.begin(), textures.end(),
                   [](const Texture& a, const Texture& b) { return a.name() < b.name(); });
  return textures;
}

TextureAtlas AssetManager::getTextureAtlas(std::string_view name) const {
  const auto found =
      std::find_if(atlases_.begin(), atlases_.end(), [&](const auto& entry) { return entry.name == name; });
  if (found != atlases_.end()) return found->atlas;
  reportMissing("atlas", name);
  return {};
}

AssetManager::Bytes AssetManager::getSound(std::string_view name) const {
  return lookUp(sounds_, "sound", name);
}

std::shared_ptr<const platform::Typeface> AssetManager::getFont(std::string_view name) const {
  return lookUp(fonts_, "font", name);
}

bool AssetManager::hasTexture(std::string_view name) const { return static_cast<bool>(findTexture(name)); }

bool AssetManager::hasTextureAtlas(std::string_view name) const {
  return std::any_of(atlases_.begin(), atlases_.end(), [&](const auto& entry) { return entry.name == name; });
}

}  // namespace engine
