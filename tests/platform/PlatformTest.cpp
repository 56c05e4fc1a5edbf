#include <gmock/gmock.h>

#include "platform/HeadlessPlatform.h"

namespace platform {
namespace {

TEST(PlatformTest, OnlyWebAddressesAreOpened) {
  HeadlessPlatform machine;
  for (const char* address : {"", "file:///etc/passwd", "--help", "https://a.example/ b", "http://a\n"}) {
    EXPECT_FALSE(machine.openLink(address)) << address;
  }
  EXPECT_TRUE(machine.openLink("https://a.example/?b=c"));
  EXPECT_THAT(machine.openedLinks, testing::ElementsAre("https://a.example/?b=c"));
}

TEST(PlatformTest, ASizeIsTwoPlausibleNumbersAndNothingElse) {
  EXPECT_EQ(ScreenSize::parse("1280x720"), (ScreenSize{1280, 720}));
  for (const char* text : {"", "1280", "x720", "1280x", "0x0", "-640x480", "640x480x2", "99999999999x480"}) {
    EXPECT_EQ(ScreenSize::parse(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace platform
