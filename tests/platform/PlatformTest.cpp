#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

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

TEST(PlatformTest, TheSoundLogTellsWhenEachVoiceWasToldWhat) {
  const TemporaryFolder folder;
  // The marks of an Ogg Vorbis file, at their places, and a sample rate.
  std::string bytes(64, '\0');
  bytes.replace(0, 4, "OggS").replace(28, 7, "\x01vorbis").replace(40, 2, "\x44\xAC");
  {
    HeadlessPlatform machine({.soundLog = folder.path() / "log"});
    machine.audio().play(3, SoundClip(std::as_bytes(std::span(bytes))), {.volume = 0.5, .loops = true});
    machine.clock += std::chrono::milliseconds(1250);
    machine.audio().setVolume(3, 0.25);
    machine.audio().setPaused(3, true);
    machine.audio().stop(3);
  }
  std::stringstream log;
  log << std::ifstream(folder.path() / "log").rdbuf();
  EXPECT_EQ(log.str(), "0 play 3 64 0.5 loops\n1.25 volume 3 0.25\n1.25 pause 3\n1.25 stop 3\n");
}

// A game killed by a test never removes its temporary folder: one given a data folder makes none.
// Points the temporary folder elsewhere while it lives, even when a test throws.
class TemporaryFolderAt {
 public:
  explicit TemporaryFolderAt(const std::filesystem::path& folder) {
    if (const char* outer = std::getenv("TMPDIR")) before_ = outer;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  TemporaryFolderAt(const TemporaryFolderAt&) = delete;
  TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;
  ~TemporaryFolderAt() {
    if (before_) {
      ::setenv("TMPDIR", before_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

 private:
  std::optional<std::string> before_;
};

TEST(PlatformTest, AMachineMakesATemporaryFolderOnlyWithoutADataFolderAndRemovesIt) {
  const TemporaryFolder temporary;
  const TemporaryFolderAt elsewhere(temporary.path());
  // Of the folders in it beside the data folder.
  const auto count = [&] {
    return std::count_if(std::filesystem::directory_iterator(temporary.path()), {},
                         [](const auto& entry) { return entry.path().filename() != "saves"; });
  };
  {
    HeadlessPlatform machine({.dataFolder = temporary.path() / "saves"});
    EXPECT_EQ(count(), 0);
  }
  {
    HeadlessPlatform machine;
    EXPECT_EQ(count(), 1);
  }
  EXPECT_EQ(count(), 0);
}

TEST(PlatformTest, ASizeIsTwoPlausibleNumbersAndNothingElse) {
  EXPECT_EQ(ScreenSize::parse("1280x720"), (ScreenSize{1280, 720}));
  for (const char* text : {"", "1280", "x720", "1280x", "0x0", "-640x480", "640x480x2", "99999999999x480"}) {
    EXPECT_EQ(ScreenSize::parse(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace platform
