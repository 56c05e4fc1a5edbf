/*
 * Checks that readNumber takes a text only as a whole and otherwise gives nothing, never a partial
 * value.
 */
#include <gtest/gtest.h>

#include "engine/core/ReadNumber.h"

namespace engine {
namespace {

TEST(ReadNumberTest, ARealIsReadOnlyWhenItFillsTheWholeText) {
  const std::pair<std::string_view, std::optional<double>> cases[] = {
      {"2.5", 2.5},          {"-0.25", -0.25},     {"1e5", 1e5},          {"3", 3.0},
      {"", std::nullopt},    {" 1", std::nullopt}, {"+1", std::nullopt},  {"1.5x", std::nullopt},
      {"1 2", std::nullopt}, {"x", std::nullopt},  {"1,5", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(readNumber<double>(text), expected) << text;
}

TEST(ReadNumberTest, AnIntegerIsReadOnlyWhenItFillsTheWholeTextAndFits) {
  EXPECT_EQ(readNumber<int>("-42"), -42);
  // This is 2 to the power of 32, too large for 32 bits.
  EXPECT_EQ(readNumber<long long>("4294967296"), 4294967296LL);
  // 99999999999 is all digits but exceeds an int; 0x10 would leave x10 unread.
  for (const std::string_view text : {"", "4.5", " 7", "7 ", "99999999999", "0x10"}) {
    EXPECT_EQ(readNumber<int>(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace engine
