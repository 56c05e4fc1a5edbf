/*
 * Splits the text at its first 'x' and accepts it only if both sides are whole numbers within the
 * limits.
 */
#include "platform/ScreenSize.h"

#include <charconv>

namespace platform {
namespace {

constexpr int SHORTEST_SIDE = 64;
constexpr int LONGEST_SIDE = 8192;

std::optional<int> parseSide(std::string_view text) {
  int side = 0;
  const char* last = text.data() + text.size();
  if (std::from_chars(text.data(), last, side).ptr != last) return std::nullopt;
  // This also refuses empty text and a number too large for int: both get past the check above,
  // but leave side at 0.
  if (side < SHORTEST_SIDE || side > LONGEST_SIDE) return std::nullopt;
  return side;
}

}  // namespace

std::optional<ScreenSize> ScreenSize::parse(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = parseSide(text.substr(0, cross));
  const auto height = parseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return ScreenSize{*width, *height};
}

}  // namespace platform
