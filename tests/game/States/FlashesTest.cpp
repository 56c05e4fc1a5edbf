// The freeze and the bomb light up the whole screen. Measured over every drawn frame, in a bright world and a
// dark one, neither may flash more than three times in any second.
#include <gmock/gmock.h>

#include "drive/Session.h"
#include "drive/Spawn.h"
#include "game/FlashMeter.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Tobrino.h"
#include "game/States/GameState.h"
#include "game/States/QuickStart.h"

namespace game {
namespace {

struct Effect {
  World world;
  int level;
  PowerUpId powerUp;
  int frames;  // Drawn from the pick on: all of the effect and what follows it.
};

int flashesOf(const Effect& effect) {
  drive::Session session({.size = {480, 270}});
  QuickStart::startUp();
  session.level(effect.world, effect.level);
  GameState& level = session.screen<GameState>();
  // Until cells are in sight, which a freeze needs: with none, it ends at once.
  session.until([&] {
    if (level.chatAwaitsTap()) session.push(platform::PadControl::START);
    level.currentLevelData.setHealth(0, Constants::MAX_HEALTH);
    bool inSight = false;
    level.forEachCell([&](const Clonocelula& cell) { inSight = inSight || cell.isOnSight(); });
    return level.hero().controlsEnabled && inSight;
  });
  FlashMeter meter;
  meter.add(session.picture());
  drive::give(level, effect.powerUp);
  for (int frame = 0; frame < effect.frames; ++frame) {
    level.currentLevelData.setHealth(0, Constants::MAX_HEALTH);
    session.frames(1);
    meter.add(session.picture());
  }
  return meter.mostFlashesInASecond();
}

// Two seconds of a screen whose left part turns from one grey to the other every `period` frames.
int flashesOfBlinks(std::uint8_t dark, std::uint8_t light, int period, double share) {
  constexpr int WIDTH = 64;
  FlashMeter meter;
  for (int frame = 0; frame < 2 * FlashMeter::FPS; ++frame) {
    const std::uint8_t grey = frame / period % 2 == 0 ? dark : light;
    platform::Bitmap picture(WIDTH, 32, {40, 40, 40, 255});
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < static_cast<int>(WIDTH * share); ++x) picture.at(x, y) = {grey, grey, grey, 255};
    }
    meter.add(picture);
  }
  return meter.mostFlashesInASecond();
}

TEST(FlashesTest, TheMeterCountsPairsOfLargeChangesOverAQuarterOfTheScreen) {
  EXPECT_EQ(flashesOfBlinks(0, 255, 6, 1), 5);
  EXPECT_EQ(flashesOfBlinks(0, 255, 6, 0.25), 5);
  EXPECT_EQ(flashesOfBlinks(0, 255, 6, 0.125), 0) << "too small a part";
  EXPECT_EQ(flashesOfBlinks(120, 140, 6, 1), 0) << "too small a change";
  EXPECT_EQ(flashesOfBlinks(235, 255, 6, 1), 0) << "too bright throughout";
  EXPECT_EQ(flashesOfBlinks(0, 255, 20, 1), 1);
}

TEST(FlashesTest, NeitherTheFreezeNorTheBombFlashesMoreThanThreeTimesASecond) {
  const Effect effects[] = {
      {World::SnowBros, 5, PowerUpId::freeze, 300},  // Frost Tower is bright,
      {World::SnowBros, 5, PowerUpId::bomb, 150},
      {World::Pacman, 1, PowerUpId::freeze, 300},  // and Neon Maze dark.
      {World::Pacman, 1, PowerUpId::bomb, 150},
  };
  for (const Effect& effect : effects) {
    EXPECT_LE(flashesOf(effect), 3) << toText(effect.world) << " " << toText(effect.powerUp);
  }
}

}  // namespace
}  // namespace game
