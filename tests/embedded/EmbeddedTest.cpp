#include <gtest/gtest.h>

#include "embedded/Embedded.h"

namespace {

std::string_view textOf(std::string_view fileName) {
  const auto bytes = embedded::find(fileName);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(EmbeddedTest, FindsAWholeFileByItsExactName) {
  EXPECT_TRUE(textOf("music_menu.ogg").starts_with("OggS"));
  EXPECT_TRUE(textOf("translations.json").starts_with("\xEF\xBB\xBF{"));
  EXPECT_TRUE(textOf("translations.json").ends_with("}"));
  EXPECT_TRUE(textOf("music_menu").empty());
}

}  // namespace
