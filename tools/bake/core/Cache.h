// Results kept on disk under a digest of what they were made from, shared by every checkout and preset.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "bake/core/Files.h"

namespace bake {

/// Safe to use from several threads and several bakers at once.
class Cache {
 public:
  /// $XDG_CACHE_HOME/tobrino-bake.
  static fs::path defaultFolder();

  explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

  /// The bytes kept under `key`, a `digest`. When there are none, one caller makes them and the rest wait.
  std::string obtain(const std::string& key, const std::function<std::string()>& make) const;

  /// Forgets what nobody has asked for in that long.
  void prune(std::chrono::hours unusedFor) const;

 private:
  fs::path folder_;
};

}  // namespace bake
