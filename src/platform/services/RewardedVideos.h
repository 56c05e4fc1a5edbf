// Videos that reward the player who watches them to the end.
#pragma once

#include <functional>

namespace platform {

class RewardedVideos {
 public:
  virtual ~RewardedVideos() = default;

  // Asks for a video, which is ready some time later.
  virtual void load() = 0;
  [[nodiscard]] virtual bool isLoaded() const = 0;
  // Uses the loaded video up. `rewarded` runs only if it was watched to the end, before or after `closed`.
  virtual void show(std::function<void()> rewarded, std::function<void()> closed) = 0;
};

}  // namespace platform
