/*
 * Looks up files built into the program by name and checks how they begin and end, and that the
 * icon decodes at the size the window uses.
 */
#include <gtest/gtest.h>

#include "embedded/Embedded.h"
#include "platform/graphics/Bitmap.h"
#include "platform/sdl/Window.h"

namespace {

std::string_view textOf(std::string_view fileName) {
  const auto bytes = embedded::find(fileName);
  // The view points at the embedded bytes without copying them, and its length comes from the
  // span, so zero bytes inside a file don't cut it short.
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(EmbeddedTest, FindsAWholeFileByItsExactName) {
  EXPECT_TRUE(textOf("tetris_win_music.ogg").starts_with("OggS"));
  EXPECT_TRUE(textOf("translations.json").starts_with("\xEF\xBB\xBF{"));
  EXPECT_TRUE(textOf("translations.json").ends_with("}"));
  EXPECT_TRUE(textOf("tetris_win_music").empty());
}

TEST(EmbeddedTest, TheWindowsIconIsAPictureOfTheSizeThatTheWindowTakes) {
  const auto icon = platform::decodePng(embedded::find("tobrino_icon.png"), platform::WINDOW_ICON_SIZE,
                                        platform::WINDOW_ICON_SIZE);
  ASSERT_TRUE(icon);
  // A picture that decoded to nothing but transparent pixels would pass the check above, so one
  // fully opaque pixel is required.
  EXPECT_TRUE(std::any_of(icon->pixels.begin(), icon->pixels.end(),
                          [](platform::Rgba pixel) { return pixel.alpha == 255; }));
}

}  // namespace
