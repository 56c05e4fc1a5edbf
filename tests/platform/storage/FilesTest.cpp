/*
 * Checks that replaceFile() puts new bytes in place and keeps the previous ones in the file that
 * backupOf() names. The tests on FilesTest run once with each kind of Backup, through GetParam();
 * the last test concerns movedAside alone. They look at the folder from outside, by its names and
 * contents, so that a leftover draft shows up too.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Sorted, since a directory is listed in no particular order and the checks compare whole lists.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class FilesTest : public testing::TestWithParam<Backup> {
 protected:
  [[nodiscard]] fs::path file() const { return temporary.path() / "saved.json"; }
  // Gives a missing file a text of its own, which tells it from an empty one.
  [[nodiscard]] std::string textOf(const fs::path& path) const { return readFile(path).value_or("<absent>"); }

  TemporaryFolder temporary;
};

INSTANTIATE_TEST_SUITE_P(EachWay, FilesTest, testing::Values(Backup::alongside, Backup::movedAside),
                         [](const auto& way) {
                           return way.param == Backup::alongside ? "Alongside" : "MovedAside";
                         });

TEST_P(FilesTest, TheBackupHoldsThePreviousBytesAndNoDraftIsLeft) {
  replaceFile(file(), "one", GetParam());
  EXPECT_EQ(textOf(file()), "one");
  EXPECT_THAT(namesIn(temporary.path()), testing::ElementsAre("saved.json")) << "nothing to back up at first";
  for (const char* bytes : {"two", "three"}) {
    const std::string before = textOf(file());
    replaceFile(file(), bytes, GetParam());
    EXPECT_EQ(textOf(file()), bytes);
    EXPECT_EQ(textOf(backupOf(file())), before);
    EXPECT_THAT(namesIn(temporary.path()), testing::ElementsAre("saved.json", "saved.json.bak"));
  }
}

TEST_P(FilesTest, WhatIsInTheBackupsWayIsSteppedAroundAndNoLinkIsFollowed) {
  const TemporaryFolder elsewhere;
  const fs::path precious = elsewhere.path() / "precious";
  std::ofstream(precious) << "mine";
  const struct {
    const char* obstacle;
    std::function<void(const fs::path&)> plant;
    const char* keptAs;  // Where what the folder held is found afterwards.
  } cases[] = {
      {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); },
       "saved.json.bak.damaged-1/inside"},
      {"an empty folder", [](const fs::path& at) { fs::create_directory(at); }, nullptr},
      {"a link", [&](const fs::path& at) { fs::create_symlink(precious, at); }, nullptr},
  };
  for (const auto& [obstacle, plant, keptAs] : cases) {
    replaceFile(file(), "one", GetParam());
    // The place must be free for planting; removing what is not there does nothing.
    fs::remove(backupOf(file()));
    plant(backupOf(file()));
    // This write has "one" to back up and finds the obstacle in its way.
    replaceFile(file(), "two", GetParam());
    EXPECT_EQ(textOf(file()), "two") << obstacle;
    EXPECT_EQ(textOf(backupOf(file())), "one") << obstacle;
    EXPECT_FALSE(fs::is_symlink(backupOf(file()))) << obstacle;
    // Only the folder with something in it is kept, under a numbered name; the other cases name
    // nothing to look for.
    if (keptAs) {
      EXPECT_TRUE(fs::is_directory(temporary.path() / keptAs)) << obstacle;
    }
    // Writing through the link would have changed this file.
    EXPECT_EQ(textOf(precious), "mine") << obstacle;
    // Empties the folder, so that the next case starts without a backup or a damaged-1.
    for (const auto& entry : fs::directory_iterator(temporary.path())) fs::remove_all(entry.path());
  }
}

// A store that copies the files that changed since its last copy, as a page's storage does, goes by their
// times: a backup that kept the old file's time could be taken for the one that it copied last.
TEST(FilesMovedAsideTest, TheBackupTakesTheTimeOfTheMoveAsACopyWould) {
  const TemporaryFolder temporary;
  const fs::path file = temporary.path() / "saved.json";
  replaceFile(file, "one", Backup::movedAside);
  // Access time and modification time, in that order, both long past. A rename keeps the
  // modification time, so a backup that was merely moved would still show this one.
  const std::array longAgo{timespec{.tv_sec = 1'000'000'000}, timespec{.tv_sec = 1'000'000'000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), longAgo.data(), 0), 0);
  // Rounded down, as the check below compares whole seconds and a move within the same second must
  // pass.
  const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());

  replaceFile(file, "two", Backup::movedAside);
  struct stat backup {};
  ASSERT_EQ(::stat(backupOf(file).c_str(), &backup), 0);
  EXPECT_GE(backup.st_mtim.tv_sec, before.time_since_epoch().count());
  EXPECT_EQ(readFile(backupOf(file)), "one");
}

}  // namespace
}  // namespace platform
