// What normal and hardcore add to the waves of Blockgrad and Girder Heights, counted wave by wave as the bot
// plays each level through.
#include <set>

#include <gmock/gmock.h>

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/Sandbox.h"

namespace game {
namespace {

using enum Difficulty;

struct Waves {
  World world;
  int level;
  Difficulty difficulty;
  // Cells of the first wave, then of each later one. A rain's wave shows none: the rain counts in the frame
  // that ends its wave.
  std::vector<int> counted;
  std::set<Rank> firstBigs{};  // The ranks of the big cells of the first wave, where they differ.
};

struct WavesByDifficultyTest : SandboxTest {
  Waves play(const Waves& plan) {
    data().difficulty = plan.difficulty;
    session.level(plan.world, plan.level);
    session.bot(drive::BotMode::undying);
    Waves seen{.world = plan.world, .level = plan.level, .difficulty = plan.difficulty, .counted = {}};
    session.until([&] {
      const GameState& level = session.screen<GameState>();
      seen.counted.resize(std::max<std::size_t>(seen.counted.size(), level.nCamada + 1));
      seen.counted.at(level.nCamada) = std::max(seen.counted.at(level.nCamada), level.nCels);
      level.forEachCell([&](const Clonocelula& cell) {
        if (level.nCamada == 0 && cell.traits.kind == CellKind::mayor) seen.firstBigs.insert(cell.rank());
      });
      return level.state == LevelState::win;
    });
    if (plan.firstBigs.empty()) seen.firstBigs.clear();
    return seen;
  }
};

TEST_F(WavesByDifficultyTest, TheHarderDifficultiesAddTheirCellsAndWavesAndNoMore) {
  const std::vector<Waves> table{
      {World::Tetris, 5, easy, {24, 1, 0}},
      {World::Tetris, 5, normal, {24, 2, 0}},
      {World::Tetris, 6, easy, {5, 5, 2}},
      {World::Tetris, 6, hardcore, {6, 6, 2}},
      {World::Tetris, 7, easy, {3, 3, 0, 3, 0, 6}},
      {World::Tetris, 7, normal, {3, 3, 0, 6, 0, 6}},
      {World::Tetris, 9, easy, {6, 4}},
      {World::Tetris, 9, normal, {6, 8}},
      {World::DonkeyKong, 2, easy, {6, 2}},
      {World::DonkeyKong, 2, hardcore, {6, 2, 2}},
      {World::DonkeyKong, 7, easy, {5}, {Rank::captain}},
      {World::DonkeyKong, 7, normal, {5, 5}, {Rank::soldier}},
  };
  for (const Waves& plan : table) {
    const std::string run = fmt::format("{} {} on {}", plan.world, plan.level, plan.difficulty);
    const Waves seen = play(plan);
    EXPECT_EQ(seen.counted, plan.counted) << run;
    EXPECT_EQ(seen.firstBigs, plan.firstBigs) << run;
  }
}

}  // namespace
}  // namespace game
