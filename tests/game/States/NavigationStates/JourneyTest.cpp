// A new player's first days, by taps alone, from a fresh install to a restart that keeps them.
#include <gmock/gmock.h>

#include "game/General/AdMobManager.h"
#include "game/Levels/TutorialPlay.h"
#include "game/States/LoaderStates/AssetSets.h"
#include "game/States/MenuPopUps/PopUpALERT.h"
#include "game/States/NavigationStates/BaseStoreState.h"
#include "game/States/NavigationStates/TapFixture.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::IsSupersetOf;

class JourneyTest : public TapFixture {
 protected:
  // Places on the stage.
  static constexpr Vec2 RIGHT_CARD{540, 180};  // Of a store's strip: the card after the one in the middle.
  static constexpr Vec2 BUY{240, 265};         // The button of the card in the middle.
  static constexpr Vec2 UPGRADE{333, 265};     // The same in the power-up store.

  // Claim, accept, take the repeat, accept.
  void claimGiftTwice() {
    tap("container_dailygift");
    for (int pop = 0; pop < 3; ++pop) tap("btn_accept");
  }

  // Past the opening chat, which holds the pause, and back to the grid.
  void leaveLevel() {
    session.until([&] {
      session.tap(session.app().stage.toWindow(MIDDLE));
      session.frames(60);
      session.tapButton("btn_pause");
      session.frames(30);
      return shows("btn_level_select");
    });
    tap("btn_level_select");
    arrive("WorldState");
  }

  void enterFirstLevel() {
    tap("btn_play");
    tap("screen_difficult_normal_on");
    arrive("UniverseState");
    tapAt(MIDDLE);
    arrive("WorldState");
    tapAt(FIRST_LEVEL);
    arrive("GameState");
  }
};

TEST_F(JourneyTest, EveryRoadOfTheMenusIsTakenByTapsAndKept) {
  beginAsNewPlayer(session);

  arrive("UniverseState");
  tapAt(MIDDLE);  // Three stars open the next world.
  session.frames(90);
  EXPECT_THAT(texts(), Contains("0 / 30"));
  tapAt(MIDDLE);
  arrive("WorldState");
  tapAt(FIRST_LEVEL);
  arrive("GameState");
  EXPECT_EQ(session.screenName(), "Level_001");
  leaveLevel();
  back();
  back();
  EXPECT_EQ(session.screenName(), "MenuState");

  const int before = data().coins();
  claimGiftTwice();
  EXPECT_EQ(data().coins(), before + 800);
  tap("container_dailygift");
  EXPECT_EQ(data().coins(), before + 800) << "the gift waits";
  // A gift a day pays for a weapon and a pyjama.
  while (data().coins() < 50'000) {
    session.machine.clock += 22h + 1s;
    session.frames(2);
    claimGiftTwice();
  }
  const int saved = data().coins();

  tap("container_coins");
  session.until([] { return AdMobManager::getInstance().isRewardedVideoReady(); });
  tapAt(BUY);
  session.until([&] { return session.screen<BaseStoreState>().popUpObtainedItem->showing(); });
  session.frames(70);
  EXPECT_THAT(texts(), Contains("You have won 200 COINS"));
  tap("btn_accept");
  EXPECT_EQ(data().coins(), saved + 200);

  tap("btn_special_powerups");
  tapAt(UPGRADE);  // The tutorial's weapon.
  for (int page = numberOf(PowerUpId::wpMini); page < numberOf(PowerUpId::wpMurder); ++page)
    tapAt(RIGHT_CARD);
  tapAt(UPGRADE);
  session.frames(60);
  tap("btn_special_pyjamas");
  tapAt(RIGHT_CARD);
  tapAt(RIGHT_CARD);
  tapAt(BUY);
  tap("btn_accept");
  EXPECT_EQ(data().coins(), saved + 200 - 20 - 30'000 - 20'000);
  back();
  EXPECT_EQ(session.screenName(), "MenuState");

  enterFirstLevel();
  EXPECT_THAT(gameSet(World::Tetris), Contains(testing::HasSubstr("dragonball1/")));
  leaveLevel();
  back();
  back();

  tap("btn_settings");
  tap("flag_en");
  EXPECT_THAT(texts(), Contains("HISTORIA"));

  const int coins = data().coins();
  const Date lastGift = data().dateLastGift;
  session.restart();
  arrive("MenuState");
  EXPECT_THAT(texts(), IsSupersetOf({"HISTORIA", "REGALO DIARIO"}));
  EXPECT_EQ(data().coins(), coins);
  EXPECT_EQ(data().dateLastGift.get(), lastGift);
  EXPECT_EQ(data().getLevelStars(World::Electronic, 1), 3);
  EXPECT_TRUE(data().isLevelUnlocked(World::Tetris, 1));
  EXPECT_EQ(data().getPowerUpLevel(PowerUpId::wpMini), 1);
  EXPECT_TRUE(data().isPowerUpUnlocked(PowerUpId::wpMurder));
  EXPECT_EQ(data().currentPyjama.get(), Pyjama::dragonball1);
  EXPECT_TRUE(data().isPyjamaUnlocked(Pyjama::dragonball1));
}

}  // namespace
}  // namespace game
