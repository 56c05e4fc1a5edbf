/*
 * Plays the survival run and checks the order of its cells, the pace of its backgrounds and the
 * pictures loaded for them. The fixture opens the run on construction, and the tests kill the
 * cells as they come so that the run goes on.
 */
#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/Sandbox.h"

namespace game {
namespace {

struct SurvivalTest : SandboxTest {
  SurvivalTest() { session.survival(); }

  GameState& run() { return session.screen<GameState>(); }

  // Waits for the next cell, takes it out of the arena, and says what it was.
  std::string nextCell() {
    session.until([&] { return run().liveCells() > 0; });
    std::string what;
    run().forEachCell([&](Clonocelula& cell) {
      what = cell.rank() == Rank::none ? cell.name : toText(cell.rank());
      cell.kill = true;
    });
    // The kill flag is acted on when a frame runs; without one, the next wait would end at once on
    // the same cell.
    session.frames(1);
    return what;
  }
};

TEST_F(SurvivalTest, EveryFourthTickClimbsTheLadderAndTheSecondPassSendsTwo) {
  for (const std::string_view step :
       {"soldier", "clono_canion", "clono_cruz", "armored", "clono_escupidora", "clono_volcanica",
        "clono_bomba", "trapper", "clono_hielera", "captain", "clono_madre", "soldier"}) {
    for (int tick = 0; tick < 3; ++tick) ASSERT_EQ(nextCell(), "basic");
    ASSERT_EQ(nextCell(), step);
  }
  // The ladder has eleven steps, so the twelfth is the soldier again, and this is the second of
  // its pair.
  EXPECT_EQ(nextCell(), "soldier");
  EXPECT_EQ(nextCell(), "basic");
  EXPECT_TRUE(data().isAchievementUnlocked("survival_2"));
  EXPECT_EQ(run().state, LevelState::normal);
}

TEST_F(SurvivalTest, TheBackgroundChangesSoonerAndSooner) {
  std::vector<int> seconds;
  session.until([&] {
    run().forEachCell([](Clonocelula& cell) { cell.kill = true; });
    if (std::ranges::count(session.takeSounds(), "screen_glitch") > 0) {
      seconds.push_back(run().currentLevelData.secondsSurvived);
    }
    return seconds.size() == 4;
  });
  // In whole seconds the gaps are 19, 19, 19 and 18.
  EXPECT_THAT(seconds, testing::ElementsAre(19, 38, 57, 75));
}

TEST_F(SurvivalTest, TheSheetsHoldABackgroundForEveryCardOfTheWholeDeck) {
  std::vector<std::string> cards;
  for (int n = 0; n < 34; ++n) cards.push_back(fmt::format("bg_survival_{}", n));
  std::vector<std::string> loaded;
  for (const engine::Texture& picture : data().assets.getTextures("bg_survival_"))
    loaded.emplace_back(picture.name());
  // Cards 0 to 33 in any order; a missing or an extra picture fails.
  EXPECT_THAT(loaded, testing::UnorderedElementsAreArray(cards));
}

}  // namespace
}  // namespace game
