/*
 * Checks what a KeyValueStore leaves on the disk through a SaveFolder, and what the next run loads
 * from it, when the file is damaged, the disk refuses, something is in the way or the process is
 * killed. Opened is one run of the game: set() changes values in memory, flush() hands them to the
 * folder, and wait() returns once they are written. Letting an Opened go ends the run, and
 * coinsAfterRestart() starts another to see what survived. Two runs cannot overlap, because the
 * folder is held by one at a time.
 */
#include <csignal>
#include <fstream>
#include <future>
#include <random>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/StartupError.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFolder.h"
#include "platform/storage/TemporaryFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class KeyValueStoreTest : public testing::Test {
 protected:
  // The store as one run of the game has it.
  struct Opened {
    // Declared before the store, which is built on it, so that the store goes first and the folder
    // closes last.
    SaveFolder folder;
    KeyValueStore store{folder, "saved"};

    // Waits for the background writer, so that on return the save has been written or has failed.
    void save(int coins) {
      store.set("coins", coins);
      store.flush();
      folder.wait();
    }
  };

  Opened open() { return {SaveFolder(temporary.path(), Writing::inBackground)}; }
  // The run is a temporary that lasts to the end of the statement, so the folder is free again
  // when this returns. It must not be called while another run is open.
  std::optional<int> coinsAfterRestart() { return open().store.get("coins").asInt(); }
  std::string textOf(const char* name) { return readFile(temporary.path() / name).value_or("<absent>"); }
  void write(const char* name, const std::string& text) { std::ofstream(temporary.path() / name) << text; }

  TemporaryFolder temporary;
};

TEST_F(KeyValueStoreTest, KeepsWhatWasFlushedAndNothingLater) {
  const Date date(1'741'780'800'123ms);
  const Value scores = Value::List{Value::List{"Zoë 中", 61.5, 9000}, Value::List{}};
  {
    Opened run = open();
    run.store.set("on", true);
    run.store.set("gift", date);
    run.store.set("scores", scores);
    run.store.flush();
    // Set but not flushed, so it goes when the run ends.
    run.store.set("late", 1);
  }
  const Opened run = open();
  EXPECT_EQ(run.store.get("on").asBool(), true);
  EXPECT_EQ(run.store.get("gift").asDate(), date);
  EXPECT_EQ(run.store.get("scores"), scores);
  EXPECT_FALSE(run.store.has("late"));
  // A date is written as whole milliseconds, so the 123 after the second is kept.
  EXPECT_THAT(textOf("saved.json"), HasSubstr("\"gift\": 1741780800123,"));
}

TEST_F(KeyValueStoreTest, AValueOfTheWrongKindReadsAsNothingAndSurvives) {
  // A word that looks like a number, a number too large for an integer or a date, and an object
  // that names b twice.
  write("saved.json", R"({"word": "12", "huge": 1e300, "future": {"b": 1, "a": [null, 2], "b": 3}})");
  Opened run = open();
  EXPECT_EQ(run.store.get("word").asInt(), std::nullopt);
  EXPECT_EQ(run.store.get("huge").asInt(), std::nullopt);
  EXPECT_EQ(run.store.get("huge").asDate(), std::nullopt);
  EXPECT_EQ(run.store.get("absent").asList(), nullptr);

  run.save(1);
  std::string text = textOf("saved.json");
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  // The kinds that could not be read are written back as they were, with the keys sorted and the
  // later of the two b's kept.
  EXPECT_EQ(text, R"({"coins":1,"future":{"a":[null,2],"b":3},"huge":1e+300,"word":"12"})");
}

TEST_F(KeyValueStoreTest, ADamagedFileIsSetAsideAndTheCopyLoaded) {
  // Two saves, so that the file holds 2 and its copy 1. From here on a 1 means that the copy was
  // loaded.
  open().save(1);
  open().save(2);
  const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // Far larger than any save that the game writes, though sound.
  const std::string huge = R"({"coins": 7, "ballast": ")" + std::string(1 << 20, 'x') + "\"}";
  // In turn: cut off in the middle, empty, not text, a list where an object belongs, nested
  // 100,000 deep, and over a megabyte long.
  const std::vector<std::string> damages = {
      textOf("saved.json").substr(0, 9), "", "\xff\xfe{", "[1]", deep, huge};
  // Loading sets the damaged file aside and leaves the copy as it is, so each round can start from
  // the same copy.
  for (const std::string& damage : damages) {
    write("saved.json", damage);
    EXPECT_EQ(coinsAfterRestart(), 1);
  }
  open().save(3);
  EXPECT_EQ(coinsAfterRestart(), 3);
  for (std::size_t i = 0; i < damages.size(); ++i) {
    // Compared inside EXPECT_TRUE, so that a failure does not print a megabyte of text.
    EXPECT_TRUE(textOf(("saved.json.damaged-" + std::to_string(i + 1)).c_str()) == damages[i]) << i;
  }
}

TEST_F(KeyValueStoreTest, APipeOrADeviceInTheFilesPlaceIsSetAsideWithoutHoldingTheStart) {
  open().save(1);
  open().save(2);
  fs::remove(temporary.path() / "saved.json");
  ASSERT_EQ(::mkfifo((temporary.path() / "saved.json").c_str(), 0644), 0);
  // Opening a pipe to read blocks until someone opens it to write. The start therefore runs on a
  // thread of its own, where it can be given up on after 20 seconds.
  auto started = std::async(std::launch::async, [this] { return coinsAfterRestart(); });
  const bool held = started.wait_for(20s) != std::future_status::ready;
  // Opening and closing the writing end lets a blocked reader go on. This has to come before the
  // assertion returns, because the future of std::async waits for its thread when it is destroyed.
  if (held) ::close(::open((temporary.path() / "saved.json").c_str(), O_WRONLY | O_NONBLOCK));  // Lets it go.
  ASSERT_FALSE(held) << "a pipe with no writer held the start";
  EXPECT_EQ(started.get(), 1);
  EXPECT_TRUE(fs::is_fifo(temporary.path() / "saved.json.damaged-1"));

  // Reading this device has no end, so a start that read the whole file would not come back. The
  // link itself is set aside, not what it points to.
  fs::create_symlink("/dev/zero", temporary.path() / "saved.json");
  EXPECT_EQ(coinsAfterRestart(), 1);
  EXPECT_TRUE(fs::is_symlink(temporary.path() / "saved.json.damaged-2"));
  open().save(3);
  EXPECT_EQ(coinsAfterRestart(), 3);
}

TEST_F(KeyValueStoreTest, OnAFullDiskTheOldFileStaysAndTheNextFlushTriesAgain) {
  Opened run = open();
  run.save(1);
  const std::string before = textOf("saved.json");
  // Makes the next save larger than the 4096 bytes allowed below.
  run.store.set("ballast", std::string(20'000, 'x'));

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // A limit on the size of files plays the full disk. Only the soft limit is lowered, since a
  // process without privileges could not raise the hard one again.
  const rlimit full{.rlim_cur = 4096, .rlim_max = usual.rlim_max};
  // Going over the limit raises this signal, which by default ends the process; ignored, it leaves
  // the write to fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  testing::internal::CaptureStderr();
  setrlimit(RLIMIT_FSIZE, &full);
  run.save(2);
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot save"));
  EXPECT_EQ(textOf("saved.json"), before);

  // Nothing is set again: the flush alone must bring out the 2 that failed to be saved.
  run.store.flush();
  run.folder.wait();
  EXPECT_THAT(textOf("saved.json"), HasSubstr("\"coins\": 2"));
}

TEST_F(KeyValueStoreTest, InAReadOnlyFolderTheOldFileStaysAndTheNextFlushTriesAgain) {
  constexpr uid_t NOBODY = 65534;
  Opened run = open();
  run.save(1);

  testing::internal::CaptureStderr();
  fs::permissions(temporary.path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Permissions do not bind root.
  ASSERT_EQ(seteuid(getuid() == 0 ? NOBODY : getuid()), 0);
  run.save(2);
  // The real user id has stayed as it was, which allows the way back. It comes before the
  // permissions are restored, as another user may not change them on this folder.
  ASSERT_EQ(seteuid(getuid()), 0);
  fs::permissions(temporary.path(), fs::perms::owner_all);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot save"));
  EXPECT_THAT(textOf("saved.json"), HasSubstr("\"coins\": 1"));

  run.store.flush();
  run.folder.wait();
  EXPECT_THAT(textOf("saved.json"), HasSubstr("\"coins\": 2"));
}

TEST_F(KeyValueStoreTest, WhateverIsInTheWayOfASaveIsRemovedOrSteppedAroundAndSavingGoesOn) {
  const TemporaryFolder elsewhere;
  const fs::path precious = elsewhere.path() / "precious";
  // Makes a maker of obstacles: the file of that name, if there is one, gives way to a folder that
  // is not empty. The name is captured by value, as the inner function outlives this call.
  const auto folderAt = [](const char* name) {
    return [name](const fs::path& saves) {
      fs::remove(saves / name);
      fs::create_directories(saves / name / "inside");
    };
  };
  // After one save there is neither a copy nor a draft yet, so the link finds its place free.
  const auto linkAt = [&](const char* name) {
    return [&, name](const fs::path& saves) { fs::create_symlink(precious, saves / name); };
  };
  const struct {
    const char* obstacle;
    std::function<void(const fs::path&)> plant;
    const char* keptAs = nullptr;  // Where what the folder held is found afterwards.
  } cases[] = {
      {"a folder as the draft", folderAt("saved.json.tmp"), "saved.json.tmp.damaged-1/inside"},
      {"a folder as the copy", folderAt("saved.json.bak"), "saved.json.bak.damaged-1/inside"},
      {"a folder as the copy's draft", folderAt("saved.json.bak.tmp"), "saved.json.bak.tmp.damaged-1/inside"},
      {"a folder as the file", folderAt("saved.json"), "saved.json.damaged-1/inside"},
      {"an empty folder as the draft",
       [](const fs::path& saves) { fs::create_directory(saves / "saved.json.tmp"); }},
      {"a link as the draft", linkAt("saved.json.tmp")},
      {"a link as the copy's draft", linkAt("saved.json.bak.tmp")},
      {"a link as the copy", linkAt("saved.json.bak")},
      {"no folder at all", [](const fs::path& saves) { fs::remove_all(saves); }},
  };
  for (const auto& [obstacle, plant, keptAs] : cases) {
    std::ofstream(precious) << "mine";
    {
      Opened run = open();
      run.save(1);
      plant(temporary.path());
      testing::internal::CaptureStderr();
      // The first save meets the obstacle, and the second shows that saving goes on. Together they
      // leave 3 in the file and 2 in the copy.
      run.save(2);
      run.save(3);
      const std::string errors = testing::internal::GetCapturedStderr();
      EXPECT_THAT(errors, Not(HasSubstr("cannot save"))) << obstacle;
    }
    if (keptAs) {
      EXPECT_TRUE(fs::is_directory(temporary.path() / keptAs)) << obstacle;
    }
    EXPECT_EQ(coinsAfterRestart(), 3) << obstacle;
    EXPECT_THAT(textOf("saved.json.bak"), HasSubstr("\"coins\": 2")) << obstacle;
    EXPECT_EQ(readFile(precious), "mine") << obstacle;
    // Clears what was set aside as well, so that the next case counts from damaged-1 again.
    for (const auto& entry : fs::directory_iterator(temporary.path())) fs::remove_all(entry.path());
  }
}

TEST_F(KeyValueStoreTest, KilledDuringAFlushItLoadsTheOldContentsOrTheNew) {
  // The ballast makes each write longer, which gives the kill more chance to fall in the middle of
  // one.
  write("saved.json", R"({"coins": 0, "ballast": ")" + std::string(20'000, 'x') + "\"}");
  std::minstd_rand random(1);
  int coins = 0;
  for (int round = 0; round < 200; ++round) {
    // The child saves one coin more for ever, and writes a byte before each save.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Closes the reading end when the round is over; without it 200 rounds would pile up
    // descriptors.
    const Descriptor reports(ends[0]);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Opened run = open();
      while (::write(ends[1], ".", 1) == 1) run.save(++coins);
      // Leaves without running the destructors or the rest of the tests in the child.
      _exit(1);
    }
    // The pipe ends for the reader only when every writing end is closed, so with this one open
    // the counting loop below would wait for ever.
    close(ends[1]);

    char byte = 0;
    // Waits until the child has opened the store and is about to save. This first byte is not
    // counted.
    ASSERT_EQ(read(reports.get(), &byte, 1), 1);
    // Kills at a moment between 0 and 3999 microseconds later; the fixed seed gives the same
    // delays on each run.
    std::this_thread::sleep_for(1us * (random() % 4000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(reports.get(), &byte, 1) == 1) ++coins;

    const int loaded = coinsAfterRestart().value_or(-1);
    // A byte says that the save before it is done. From 5 coins, three bytes mean that 6 and 7
    // were saved and 8 was begun: two are counted, coins is 7, and 7 or 8 may be loaded.
    ASSERT_THAT(loaded, testing::AnyOf(coins, coins + 1)) << "round " << round;
    coins = loaded;
  }
  // A file set aside would mean that a half-written one had been put in place.
  EXPECT_FALSE(fs::exists(temporary.path() / "saved.json.damaged-1"));
}

TEST_F(KeyValueStoreTest, AFlushDoesNotWaitForAStuckDisk) {
  Opened run = open();
  std::promise<void> stuck, freed;
  // The folder calls this function for the text as it writes, so blocking in it holds the writer
  // as a slow disk would.
  run.folder.save("slow", [&] {
    stuck.set_value();
    freed.get_future().wait();
    return "";
  });
  // Makes sure that the writer is stuck before the flush, or the file might be written ahead of
  // the check.
  stuck.get_future().wait();

  run.store.flush();
  EXPECT_EQ(textOf("saved.json"), "<absent>");
  freed.set_value();
  run.folder.wait();
  EXPECT_EQ(textOf("saved.json"), "{}\n");
}

TEST_F(KeyValueStoreTest, EveryWayOfWritingPutsTheSameFileAndTellsWhenItIsOnTheDisk) {
  for (const Writing writing : {Writing::inBackground, Writing::onWait, Writing::atOnce}) {
    // Outlives the folder, which still reports a file as it closes.
    std::vector<std::string> seen;  // What the file held each time that it was said to be written.
    {
      SaveFolder folder(temporary.path(), writing, [&](const fs::path& file) {
        seen.push_back(file.filename().string() + " " + readFile(file).value_or("<absent>"));
      });
      KeyValueStore store(folder, "saved");
      store.set("coins", 5);
      store.flush();
      // In the background the file may or may not be written by now, so the count is checked for
      // the other two ways only: one file at once, none until the wait.
      if (writing != Writing::inBackground) {
        EXPECT_EQ(seen.size(), writing == Writing::atOnce ? 1U : 0U);
      }
      folder.wait();
      EXPECT_EQ(seen, std::vector<std::string>{"saved.json {\n \"coins\": 5\n}\n"})
          << static_cast<int>(writing);
      store.set("coins", 6);
      store.flush();
    }
    EXPECT_EQ(seen.size(), 2U) << "the last flush is written as the folder closes";
    EXPECT_EQ(coinsAfterRestart(), 6);
    fs::remove(temporary.path() / "saved.json");
  }
}

TEST_F(KeyValueStoreTest, HeldSavesAreWrittenAtTheLastReleaseEachFileOnceWithItsNewestText) {
  for (const Writing writing : {Writing::inBackground, Writing::onWait, Writing::atOnce}) {
    std::vector<std::string> seen;
    SaveFolder folder(temporary.path(), writing, [&](const fs::path& file) {
      seen.push_back(file.filename().string() + " " + readFile(file).value_or("<absent>"));
    });
    KeyValueStore saved(folder, "saved"), services(folder, "services");
    folder.hold();
    // Holds are counted: the first release below writes nothing and the second lets the files go.
    folder.hold();
    for (const int coins : {1, 2}) {
      saved.set("coins", coins);
      saved.flush();
    }
    services.set("medal", true);
    services.flush();
    folder.release();
    EXPECT_THAT(seen, testing::IsEmpty()) << static_cast<int>(writing);
    folder.release();
    if (writing == Writing::atOnce) {
      EXPECT_EQ(seen.size(), 2U);
    }
    folder.wait();
    // Both saves of coins come out as one file with the 2, and the files follow the order of their
    // first flushes.
    EXPECT_THAT(seen, testing::ElementsAre("saved.json {\n \"coins\": 2\n}\n",
                                           "services.json {\n \"medal\": true\n}\n"))
        << static_cast<int>(writing);

    // Leaving or going to the background writes what is held.
    folder.hold();
    saved.set("coins", 3);
    saved.flush();
    folder.wait();
    EXPECT_EQ(seen.size(), 3U) << static_cast<int>(writing);
    // The wait has written what was held, so this release finds nothing more to write.
    folder.release();
    folder.wait();
    EXPECT_EQ(seen.size(), 3U) << static_cast<int>(writing);
    for (const char* name : {"saved.json", "services.json"}) fs::remove(temporary.path() / name);
  }
}

TEST_F(KeyValueStoreTest, OnlyOneRunHoldsTheFolder) {
  Opened first = open();
  EXPECT_THAT([&] { open(); }, testing::ThrowsMessage<StartupError>(HasSubstr("already running")));

  // Takes the folder away from under the run that holds it; the save makes it anew.
  fs::remove_all(temporary.path());
  first.save(1);
  EXPECT_THAT([&] { open(); }, testing::ThrowsMessage<StartupError>(HasSubstr("already running")))
      << "the folder made again is held again";
}

}  // namespace
}  // namespace platform
