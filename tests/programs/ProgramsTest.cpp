// The two programs, run as a user runs them.
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "platform/Platform.h"
#include "platform/storage/SaveFolder.h"
#include "platform/storage/TemporaryFolder.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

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

}  // namespace
