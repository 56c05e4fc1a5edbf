#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/Script.h"
#include "drive/Session.h"

namespace drive {
namespace {

using testing::HasSubstr;

// Parsing throws on empty text, so this is for orders that have finished and have something to
// say.
nlohmann::json answerOf(const Order& order) { return nlohmann::json::parse(order.answer()); }

// A page plays a command's frames between its pictures, a few at each.
TEST(ScriptTest, ACommandsFramesRunAFewAtATimeAndItAnswersOnceTheyHaveRun) {
  Session session;
  Order frames(session, "frames 5");
  EXPECT_FALSE(frames.advance(2));
  EXPECT_FALSE(frames.advance(2));
  EXPECT_EQ(session.app().frame(), 4);
  EXPECT_TRUE(frames.answer().empty());
  // One of the five frames is left, so this turn runs one although it may run two, and the count
  // stops at 5 and not 6.
  EXPECT_TRUE(frames.advance(2));
  EXPECT_EQ(answerOf(frames)["frame"], 5);

  Order until(session, "until MenuState");
  // Counting starts at 1 because the turn that finishes ends the loop without being counted in it.
  // More than 2 turns means that the first 100 frames weren't enough.
  int turns = 1;
  while (!until.advance(50)) ++turns;
  EXPECT_GT(turns, 2);
  EXPECT_EQ(answerOf(until)["screen"], "MenuState");
  EXPECT_FALSE(until.failed());
}

TEST(ScriptTest, AFailureIsAnAnswerAndABlankLineHasNone) {
  Session session;
  for (const auto& [line, complaint] : {std::pair{"fly 3", "unknown command: fly"},
                                        {"frames 1 2", "too many arguments for frames"},
                                        {"level Tetris 11", "Tetris has no level 11"},
                                        {"up 4", "finger 4 is not down"},
                                        {"bench --scene nap", "nap"},
                                        {"bench --frames 3", "bench takes --scene"}}) {
    Order order(session, line);
    // True means finished, not succeeded: a failed order returns it as well, and failed() tells
    // the two apart.
    EXPECT_TRUE(order.advance(10));
    EXPECT_TRUE(order.failed());
    EXPECT_THAT(answerOf(order)["error"].get<std::string>(), HasSubstr(complaint));
  }
  for (const char* line : {"", "   ", "# frames 9"}) {
    Order nothing(session, line);
    EXPECT_TRUE(nothing.advance(10));
    EXPECT_TRUE(nothing.answer().empty());
  }
  // The whole test shares one session, so this also shows that "# frames 9" was taken as a comment
  // and that "frames 1 2" was refused before it ran anything.
  EXPECT_EQ(session.app().frame(), 0);
}

// Files that come as slowly as the test says, and keep count of what was asked.
struct Downloads final : platform::DataFiles {
  Ticket fetch(const std::vector<std::filesystem::path>& paths) override {
    asked.push_back(paths);
    return static_cast<Ticket>(asked.size());
  }
  // One switch serves all tickets: 0.5 stands for still loading and 1 for arrived. Once it is on,
  // later requests have arrived as soon as they are made.
  [[nodiscard]] double arrived(Ticket /*ticket*/) const override { return come ? 1 : 0.5; }

  std::vector<std::vector<std::filesystem::path>> asked;
  bool come = false;
};

TEST(ScriptTest, AScreensFilesAreWaitedForWithoutRunningFramesAfterThoseOfTheStartUp) {
  Session session;
  Downloads downloads;
  session.machine.files = &downloads;
  Order level(session, "level Tetris 2");
  // Waiting must not ask again, so three turns leave a single request.
  for (int turn = 0; turn < 3; ++turn) EXPECT_FALSE(level.advance(10));
  EXPECT_EQ(downloads.asked.size(), 1);
  downloads.come = true;
  // The start-up files have come, so this turn goes on to request the level's files, finds them
  // arrived too and finishes.
  EXPECT_TRUE(level.advance(10));

  ASSERT_EQ(downloads.asked.size(), 2);
  EXPECT_EQ(downloads.asked[0].back().filename(), "audio");
  EXPECT_EQ(downloads.asked[1].back().filename(), "tobrino_spritesheet_DonkeyKong2.xml");
  EXPECT_EQ(downloads.asked[1].front().filename(), "music_game_Tetris_1.ogg");
  EXPECT_EQ(answerOf(level)["screen"], "Level_002");
  // Up to 40 frames were allowed over the four turns, and none may be spent on waiting.
  EXPECT_EQ(session.app().frame(), 0);
}

// The page's bench: its scene's files and the loading screen's come first, and its figures are the answer.
TEST(ScriptTest, ABenchAnswersWithItsFiguresOnceItsScenesFilesHaveCome) {
  Session session({.size = {320, 180}});
  Downloads downloads;
  session.machine.files = &downloads;
  Order bench(session, "bench --scene popup --world Tetris --level 2");
  EXPECT_FALSE(bench.advance(10));
  downloads.come = true;
  EXPECT_TRUE(bench.advance(10));

  // Then the loading screens ask for theirs.
  ASSERT_GE(downloads.asked.size(), 2);
  std::vector<std::string> names;
  for (const auto& path : downloads.asked[1]) names.push_back(path.filename().string());
  // Other files may be in the list, so the test asks just for the menu's sheet and the one of the
  // world.
  EXPECT_THAT(names,
              testing::IsSupersetOf({"tobrino_spritesheet_menu.xml", "tobrino_spritesheet_Tetris.xml"}));
  const nlohmann::json figures = answerOf(bench);
  EXPECT_EQ(figures["scene"], "popup");
  EXPECT_EQ(figures["size"], "320x180");
  EXPECT_GT(figures["draw_ms"], 0);
  EXPECT_GT(figures["bare_draw_ms"], 0);
  // The slowest frame counts every frame from the scene's first, its step and its drawing.
  EXPECT_GE(figures.at("draw_p99_ms"), figures.at("draw_ms"));
  // Together with the line above this fixes the order draw_ms, draw_p99_ms, worst_ms, which holds
  // whatever the speed of the machine.
  EXPECT_GE(figures.at("worst_ms"), figures.at("draw_p99_ms"));
  EXPECT_TRUE(session.showing("GameState"));
}

}  // namespace
}  // namespace drive
