// Loads a queue of data files over several frames, and hands out by name what they hold.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Juggler.h"
#include "engine/core/Signal.h"
#include "platform/DataFiles.h"

namespace platform {
class Typeface;
}

namespace engine {

// An asset is named after its file, without folder and extension. Files are told apart by extension:
// .xml is an atlas (it brings its own image), .ttf, .otf and .ttc are fonts, .ogg and .wav are sounds.
// Other files count for the progress and are not read.
class AssetManager final : Animatable {
 public:
  using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

  // While files are downloaded, the progress rises to this share; reading them fills the rest.
  static constexpr double DOWNLOAD_SHARE = 0.9;

  // The files are brought by `files` before they are read.
  explicit AssetManager(platform::DataFiles& files = platform::DataFiles::present()) : files_(files) {}

  // A file, or every file below a folder in name order.
  void enqueue(const std::filesystem::path& path);

  // Fetches the queue's files and works through them as `juggler` advances. `onProgress` gets ratios that
  // rise to 1, and 1 exactly once. An atlas or font that cannot be loaded throws AssetError out of the
  // juggler's step; a sound that cannot be read is logged and left out.
  void loadQueue(Juggler& juggler, const Owner& owner, std::function<void(double)> onProgress);
  // Loads the whole queue at once, from files that are there.
  void loadQueueNow();

  // Drops every asset and the queue. What is still in use elsewhere lives until it is let go.
  void purge();

  // Replaces an atlas of the same name.
  void addTextureAtlas(const std::string& name, TextureAtlas atlas);

  // The getters report a name that is not loaded as missing, and then answer with something empty.
  // Of two atlases that have a picture of one name, the one loaded first gives it.
  [[nodiscard]] Texture getTexture(std::string_view name) const;
  // Every frame of whatever has a name that starts with `prefix`, in name order.
  [[nodiscard]] std::vector<Texture> getTextures(std::string_view prefix) const;
  // The same, but silent: none is no fault.
  [[nodiscard]] std::vector<Texture> findTextures(std::string_view prefix) const;
  [[nodiscard]] TextureAtlas getTextureAtlas(std::string_view name) const;
  // The file as it is on disk, ready for a platform::SoundClip.
  [[nodiscard]] Bytes getSound(std::string_view name) const;
  [[nodiscard]] std::shared_ptr<const platform::Typeface> getFont(std::string_view name) const;

  [[nodiscard]] bool hasTexture(std::string_view name) const;
  [[nodiscard]] bool hasTextureAtlas(std::string_view name) const;
  [[nodiscard]] bool hasSound(std::string_view name) const { return sounds_.contains(name); }

 private:
  struct NamedAtlas {
    std::string name;
    TextureAtlas atlas;
  };

  void advanceTime(Seconds time) override;
  void stopLoading();
  // A folder's files are known only once they have come.
  void listFolders();
  int loadNext();
  void loadSound(const std::filesystem::path& file);
  void loadFont(const std::filesystem::path& file);
  [[nodiscard]] Texture findTexture(std::string_view name) const;

  platform::DataFiles& files_;
  std::deque<std::filesystem::path> queue_;
  std::optional<platform::DataFiles::Ticket> fetching_;
  double downloadShare_ = 0;  // Nothing when the files were there when asked for.
  std::size_t filesLoaded_ = 0;
  Owner loading_;
  Signal<double> onProgress_;

  std::vector<NamedAtlas> atlases_;
  std::map<std::string, Bytes, std::less<>> sounds_;
  std::map<std::string, std::shared_ptr<const platform::Typeface>, std::less<>> fonts_;
};

}  // namespace engine
