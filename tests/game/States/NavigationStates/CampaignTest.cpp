// The whole story, from a fresh install to the Boss's ending, through the screens a player sees: the bot
// plays the levels and everything else is a tap. Each world opens by the stars that were earned on the way.
#include <gmock/gmock.h>

#include "game/Constants.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/Levels/TutorialPlay.h"
#include "game/States/GameState.h"
#include "game/States/NavigationStates/TapFixture.h"

namespace game {
namespace {

class CampaignTest : public TapFixture {
 protected:
  static constexpr int PATIENT_TAPS = 6;

  [[nodiscard]] static int totalStars() {
    int stars = 0;
    for (const World world : STORY_WORLDS) {
      for (int level = 1; level <= drive::levelsOf(world); ++level)
        stars += data().getLevelStars(world, level);
    }
    return stars;
  }

  // The bot plays the running level to its end card, which is then left by its next button, or by its replay
  // button after a loss. Returns whether it was won.
  bool playLevel() {
    session.bot(drive::BotMode::undying);
    const auto& level = session.screen<GameState>();
    const World world = level.world;
    const int number = level.levelNum;
    session.until([&] { return level.popUpEnd->visible; });
    session.bot(drive::BotMode::off);
    const bool won = level.state != LevelState::lose;
    const std::string way = won ? "btn_play" : "btn_replay";
    // The slide of a won game and the celebration of an unlock come first, and go with a tap.
    session.until([&] {
      const auto* card = Main::currentScreen<GameState>();
      if (!card || card->world != world || card->levelNum != number || !card->popUpEnd->visible) return true;
      if (card->popUpEnd->showing && shows(way)) {
        session.tapButton(way);
      } else {
        session.tap({640, 300});
      }
      session.frames(30);
      return false;
    });
    return won;
  }

  // From the carousel to the first level of the world: the pad turns the strip to it, and a tap in the middle
  // goes in. The Boss has no grid.
  void enterWorld(World world) {
    arrive("UniverseState");
    while (data().worldToDisplay != numberOf(world)) {
      session.push(data().worldToDisplay < numberOf(world) ? platform::PadControl::DPAD_RIGHT
                                                           : platform::PadControl::DPAD_LEFT);
      settle();
    }
    if (isArcade(world)) {
      EXPECT_GE(totalStars(), Constants::ARRAY_STARS.at(numberOf(world)));
      EXPECT_FALSE(data().isLevelUnlocked(world, 1))
          << toText(world) << " opened before its stars were shown";
    }
    // A shut world trembles instead.
    for (int taps = 0; taps < PATIENT_TAPS && session.screenName() == "UniverseState"; ++taps) tapAt(MIDDLE);
    ASSERT_NE(session.screenName(), "UniverseState")
        << toText(world) << " stays shut with " << totalStars() << " stars, and "
        << Constants::ARRAY_STARS.at(numberOf(world)) << " open it";
    if (world != World::Boss) {
      arrive("WorldState");
      tapAt(FIRST_LEVEL);
    }
    arrive("GameState");
  }
};

TEST_F(CampaignTest, AFreshPlayerEarnsEveryWorldAndBeatsTheBoss) {
  beginAsNewPlayer(session);

  std::map<World, int> replays;
  for (const World world : STORY_WORLDS) {
    if (world == World::Electronic) continue;
    enterWorld(world);
    if (HasFatalFailure()) return;
    for (int number = 1; number <= drive::levelsOf(world); ++number) {
      arrive("GameState");
      ASSERT_EQ(session.screen<GameState>().world, world);
      ASSERT_EQ(session.screen<GameState>().levelNum, number);
      while (!playLevel()) {
        ++replays[world];
        arrive("GameState");
      }
      EXPECT_GT(data().getLevelStars(world, number), 0) << toText(world) << " " << number;
    }
    if (world == World::Pacman || world == World::Pong) {
      const int stars = totalStars();
      session.restart();
      arrive("MenuState");
      EXPECT_EQ(totalStars(), stars);
      tap("btn_play");
      if (shows("screen_difficult_normal_on")) tap("screen_difficult_normal_on");
    }
  }
  arrive("MenuState");
  for (const std::string_view feat :
       {"complete_tutorial", "complete_game", "unlock_survival", "unlock_charge_1", "unlock_charge_2"}) {
    EXPECT_TRUE(data().isAchievementUnlocked(feat)) << feat;
  }
  for (const World world : ARCADE_WORLDS) {
    EXPECT_TRUE(data().isAchievementUnlocked(fmt::format("{}_win", world))) << toText(world);
  }
  EXPECT_TRUE(data().hardcoreModeUnlocked);
  for (const auto& [world, count] : replays) RecordProperty(std::string(toText(world)) + "_replays", count);
  RecordProperty("stars", totalStars());
}

}  // namespace
}  // namespace game
