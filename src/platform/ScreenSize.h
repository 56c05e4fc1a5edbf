// The size of a screen or window.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

struct ScreenSize {
  int width = 0;
  int height = 0;

  // Reads "1280x720". Gives nothing for any other shape of text, or a size that no screen has.
  [[nodiscard]] static std::optional<ScreenSize> parse(std::string_view text);

  bool operator==(const ScreenSize&) const = default;
};

}  // namespace platform
