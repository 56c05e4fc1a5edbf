// The two programs, run as a user runs them.
#include <fstream>
#include <random>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/Platform.h"
#include "platform/storage/SaveFolder.h"
#include "platform/storage/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The first key of `before` that `after` has lost or lowered. Progress only adds: a flag once raised stays
// raised, and a count or a best only grows. Where the player was last, a run of losses and whether a chest
// was found lately just change.
std::optional<std::string> firstLoss(const json& before, const json& after) {
  for (const auto& [key, old] : before.items()) {
    if (key == "lastWorldPlayed" || key == "lastLevelPlayed" || key == "consecutiveLoses" ||
        key == "chestFound") {
      continue;
    }
    const auto now = after.find(key);
    if (now == after.end()) return key;
    const bool kept = old.is_boolean()  ? (!old.get<bool>() || *now == true)
                      : old.is_number() ? (now->is_number() && now->get<double>() >= old.get<double>())
                                        : *now == old;
    if (!kept) return key;
  }
  return std::nullopt;
}

// Zero for no file.
ino_t inodeOf(const fs::path& path) {
  struct stat facts {};
  return stat(path.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

class ProgramsTest : public testing::Test {
 protected:
  struct Outcome {
    int exitCode;
    std::vector<std::string> output;
    std::vector<std::string> errors;
  };

  // Runs a shell command in a folder of its own, without a display. $bin is the folder of the programs.
  Outcome run(const std::string& command) {
    const int status = std::system(
        fmt::format(
            "cd '{}' && bin='{}' && export XDG_DATA_HOME=$PWD XDG_RUNTIME_DIR=$PWD SDL_AUDIODRIVER=dummy"
            " && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && ({}) >output 2>errors",
            folder.path().string(), platform::Platform::appFolder().string(), command)
            .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, linesOf("output"), linesOf("errors")};
  }

  Outcome drive(const std::string& script) {
    std::ofstream(folder.path() / "script") << script;
    return run("\"$bin/tobrino-drive\" --size 640x360 <script");
  }

  std::vector<std::string> linesOf(const char* name) {
    std::vector<std::string> lines;
    std::ifstream file(folder.path() / name);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  platform::TemporaryFolder folder;
};

TEST_F(ProgramsTest, AGameThatCannotStartSaysWhyInOneLine) {
  const platform::SaveFolder held(folder.path() / "held", platform::Writing::onWait);
  const std::pair<const char*, const char*> cases[] = {
      {"timeout 20 \"$bin/tobrino\"", "no display"},
      {"SDL_VIDEODRIVER=dummy \"$bin/tobrino\"", "no OpenGL ES 2"},
      {"\"$bin/tobrino\" --data-dir /dev/null/saves", "cannot use the data folder /dev/null/saves"},
      {"env -u HOME -u XDG_DATA_HOME \"$bin/tobrino\"", "no data folder"},
      {"\"$bin/tobrino\" --data-dir held", "already running"},
      {"cp \"$bin/tobrino\" lonely && ./lonely", "data_mobile"},
  };
  for (const auto& [command, reason] : cases) {
    const Outcome outcome = run(command);
    EXPECT_EQ(outcome.exitCode, 1) << command;
    EXPECT_THAT(outcome.errors, ElementsAre(HasSubstr(reason))) << command;
  }
}

TEST_F(ProgramsTest, WithoutAnAudioDeviceTheGamePlaysOnAndLeavesCleanlyWhenTerminated) {
  const Outcome outcome = run(R"(
      SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none "$bin/tobrino" --window 320x180 &
      while kill -0 $! && [ ! -f tobrino/saved_data_.json ]; do sleep 0.05; done
      kill $! && wait $!)");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_THAT(outcome.errors, testing::Contains(HasSubstr("playing without sound")).Times(1));
}

TEST_F(ProgramsTest, TheDriverAnswersEveryCommandWithOneLine) {
  const Outcome outcome = drive("frames 3\n\ntap 5 5\nbackground\nframes 9\nforeground\nshot a.png\nstate\n");
  EXPECT_EQ(outcome.exitCode, 0);
  ASSERT_EQ(outcome.output.size(), 7);
  EXPECT_EQ(json::parse(outcome.output.back()),
            json::parse(R"({"screen": "CorvelState", "frame": 5, "level": null,
      "objects": [], "buttons": [], "texts": [], "sounds": []})"));
  EXPECT_THAT(linesOf("a.png").at(0), HasSubstr("PNG"));
}

TEST_F(ProgramsTest, TheDriverStopsAtItsFirstError) {
  for (const std::string line : {"dance", "frames", "frames -1", "frames 1 2", "tap 1 nan", "up 4", "press X",
                                 "level Boss 2", "open Nowhere", "shot no/such/folder.png"}) {
    const Outcome outcome = drive(line + "\nstate\n");
    EXPECT_EQ(outcome.exitCode, 1) << line;
    EXPECT_THAT(outcome.output, ElementsAre(testing::StartsWith("{\"error\":"))) << line;
  }
}

TEST_F(ProgramsTest, KilledWhileSavingTheNextStartHasAllThatWasLastSaved) {
  const fs::path saves = folder.path() / "saves";
  const fs::path drafts[] = {saves / "saved_data_.json.tmp", saves / "saved_data_.json.bak.tmp",
                             saves / "game_services.json.tmp", saves / "notifications.json.tmp"};
  const auto writing = [&] {
    return std::ranges::any_of(drafts, [](const fs::path& draft) { return fs::exists(draft); });
  };
  const auto saved = [&] { return json::parse(std::ifstream(saves / "saved_data_.json")); };
  const char* const worlds[] = {"Tetris", "DonkeyKong", "Arkanoid",    "WonderBoy",
                                "Pacman", "SnowBros",   "KunfuMaster", "Pong"};

  std::minstd_rand random(7);
  json last = json::object();
  int caughtWriting = 0;
  int roundsThatSaved = 0;
  for (int round = 0; round < 200; ++round) {
    // A run that plays a level and saves every 50 frames, on each trip to the background, after which it
    // takes the level out of its pause.
    std::string script = fmt::format("bot undying\nlevel {} {}\n", worlds[round % 8], round / 8 % 9 + 1);
    for (int trip = 0; trip < 100; ++trip)
      script += "frames 50\nbackground\nforeground\npress START\nframes 1\nrelease START\n";
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      dup2(ends[0], STDIN_FILENO);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      close(ends[1]);
      const std::string program = (platform::Platform::appFolder() / "tobrino-drive").string();
      const std::string seed = std::to_string(round);
      execl(program.c_str(), program.c_str(), "--data-dir", saves.c_str(), "--seed", seed.c_str(), nullptr);
      _exit(127);
    }
    close(ends[0]);
    ASSERT_EQ(write(ends[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    close(ends[1]);

    // At a random moment while a file is being written, after a few saves have finished (each of which
    // puts a new file in place of the old). The first ones at start-up write back what was loaded.
    const int savesFirst = 2 + static_cast<int>(random() % 12);
    int savesSeen = 0;
    for (auto file = inodeOf(saves / "saved_data_.json"); waitpid(game, nullptr, WNOHANG) == 0;) {
      const auto now = inodeOf(saves / "saved_data_.json");
      if (now != file) ++savesSeen;
      file = now;
      if (savesSeen >= savesFirst && writing()) break;
    }
    std::this_thread::sleep_for(1us * (random() % 1000));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    if (writing()) ++caughtWriting;

    // What the disk holds is the last save that finished: it is whole, and has all that earlier ones had.
    if (!fs::exists(saves / "saved_data_.json")) continue;
    const json killed = saved();
    ASSERT_EQ(firstLoss(last, killed), std::nullopt) << "round " << round;
    if (killed != last) ++roundsThatSaved;

    // The next start loads all of it, and writes it back with no less. (It may add to it: a save that
    // came before the sign-in was asked for has it asked again.)
    const Outcome outcome =
        run(fmt::format("echo background | \"$bin/tobrino-drive\" --data-dir '{}'", saves.string()));
    ASSERT_EQ(outcome.exitCode, 0) << "round " << round;
    EXPECT_THAT(outcome.errors, Not(testing::Contains(HasSubstr("unreadable")))) << "round " << round;
    last = saved();
    ASSERT_EQ(firstLoss(killed, last), std::nullopt) << "round " << round;
  }
  // The trial is worth something only if the kills fell in the middle of writes, and after others.
  EXPECT_GE(caughtWriting, 20);
  EXPECT_GE(roundsThatSaved, 20);
  for (const fs::path& file : fs::directory_iterator(saves))
    EXPECT_THAT(file.string(), Not(HasSubstr("damaged")));
}

}  // namespace
