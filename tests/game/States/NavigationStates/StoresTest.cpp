/*
 * Visits the power-up, pyjama and coin stores with keys, taps and swipes, and checks pages,
 * prices, coins and pop-ups. All three are reached as BaseStoreState, so the same helpers serve
 * each of them. The helpers turn stage positions into window pixels and then run enough frames for
 * movement to end, except where a test looks at the movement itself. Purchases are checked in the
 * saved data, often after a restart.
 */
#include <gmock/gmock.h>

#include "drive/Session.h"
#include "game/General/AdMobManager.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/States/MenuPopUps/PopUpALERT.h"
#include "game/States/NavigationStates/BaseStoreState.h"
#include "game/States/QuickStart.h"

namespace game {
namespace {

using platform::PadControl;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using Traduction::getTrad;

// Long enough for a glide, a tremble or a pop-up's entrance to end.
constexpr int SETTLE = 70;

class StoresTest : public testing::Test {
 protected:
  // The session member is built before this body runs, so startUp finds it in place. The options
  // let StoresOfflineTest reuse everything else.
  explicit StoresTest(const platform::HeadlessOptions& options = {}) : session(options) {
    QuickStart::startUp();
  }

  static GameData& data() { return GameData::getInstance(); }
  // Looked up on each call, because moving between stores or restarting replaces the screen and a
  // kept reference would go stale.
  BaseStoreState& store() { return session.screen<BaseStoreState>(); }
  int page() { return store().carousel->actualPowerUp(); }
  Vec2 pixel(Vec2 onStage) { return session.app().stage.toWindow(onStage); }

  void open(ScreenId id) {
    session.open(id, {.backClass = ScreenId::AchievementsState});
    session.frames(SETTLE);
  }

  void push(PadControl control, int times = 1) {
    for (int i = 0; i < times; ++i) {
      session.push(control);
      session.frames(SETTLE);
    }
  }

  void tapButton(std::string_view picture) {
    session.tapButton(picture);
    session.frames(SETTLE);
  }

  // Where the card in the middle has its button.
  Vec2 buyButton() { return pixel({store().id == ScreenId::PowerUpsState ? 333.0 : 240.0, 265}); }

  // Settles only after the last tap, so two or more taps act as a quick double tap and not as
  // separate purchases.
  void tapBuy(int times = 1) {
    for (int i = 0; i < times; ++i) session.tap(buyButton());
    session.frames(SETTLE);
  }

  // Moves the finger in eight steps with a frame before each, so the screen sees a drag and not a
  // jump: -300 pixels go by 37.5 at a time. Both arguments are in window pixels.
  void swipe(Vec2 from, double pixels) {
    constexpr int STEPS = 8;
    session.down(0, from);
    for (int step = 1; step <= STEPS; ++step) {
      session.frames(1);
      session.move(0, from + Vec2{pixels * step / STEPS, 0});
    }
    session.up(0);
    session.frames(SETTLE);
  }

  // Those of the card in the middle, the title and the pop-ups.
  std::vector<std::string> centredTexts() {
    std::vector<std::string> texts;
    for (const TextField* field : session.app().stage.findVisible<TextField>()) {
      // Side cards are visible too, and their prices and labels would mix with those of the middle
      // card, so texts centred 200 or more from the middle are left out.
      if (std::abs(field->globalBounds().center().x - Main::SCREEN_CENTER.x) < 200)
        texts.push_back(field->text);
    }
    return texts;
  }

  drive::Session session;
};

TEST_F(StoresTest, EveryWayBetweenTheStoresKeepsTheFirstWayBack) {
  open(ScreenId::PowerUpsState);
  // The coin counter is tapped twice in a row to show that it does no harm inside the coin store
  // itself. The last step proves that seven hops did not replace the way back given at the start.
  for (const auto& [button, screen] : {std::pair{"btn_special_pyjamas", "PyjamasState"},
                                       {"btn_special_coins", "CoinsState"},
                                       {"btn_special_pyjamas", "PyjamasState"},
                                       {"btn_special_powerups", "PowerUpsState"},
                                       {"container_coins", "CoinsState"},
                                       {"container_coins", "CoinsState"},
                                       {"btn_special_powerups", "PowerUpsState"},
                                       {"btn_back", "AchievementsState"}}) {
    tapButton(button);
    ASSERT_EQ(session.screenName(), screen) << button;
  }
}

TEST_F(StoresTest, OpeningAStoreTakesItsBadgeOffAndShowsTheLatestPowerUpInSilence) {
  data().unlockPowerUp(PowerUpId::wpChainer);
  data().hasNewPowerUp = true;
  open(ScreenId::PowerUpsState);
  EXPECT_EQ(page(), 12);
  EXPECT_THAT(session.takeSounds(), Not(Contains("world_select")));
  EXPECT_FALSE(data().hasNewPowerUp);
  // The power-up store clears only its own badge; this one stays until the coin store is opened.
  EXPECT_TRUE(data().showNewSkin());
  open(ScreenId::CoinsState);
  EXPECT_FALSE(data().showNewSkin());
}

TEST_F(StoresTest, KeysAndTapsOnSideCardsTurnThePagesUpToTheEnds) {
  open(ScreenId::PyjamasState);
  push(PadControl::DPAD_LEFT);
  EXPECT_EQ(page(), 0);
  session.tap(pixel({540, 180}));
  session.frames(SETTLE);
  EXPECT_EQ(page(), 1);
  // From page 1 only six of the nine presses can move. With the tap before them that makes seven
  // turns and seven sounds, so presses against either end are silent.
  push(PadControl::DPAD_RIGHT, 9);
  EXPECT_EQ(page(), 7);
  EXPECT_THAT(session.takeSounds(), Contains("world_select").Times(7));
}

TEST_F(StoresTest, OnlyATapOnTheButtonInTheMiddleBuys) {
  data().increaseCoins(200'000);
  open(ScreenId::PyjamasState);
  swipe(pixel(Main::SCREEN_CENTER), -300);
  swipe(pixel(Main::SCREEN_CENTER), -300);
  EXPECT_EQ(page(), 2);
  // Short enough to end on the button.
  swipe(buyButton(), -100);
  EXPECT_EQ(page(), 3);
  push(PadControl::BUTTON_BOTTOM);
  // A tap on a side card's button only turns to that card, from page 3 to 4, and leaves the coins
  // alone.
  session.tap(pixel({530, 230}));  // The next card's button.
  session.frames(SETTLE);
  EXPECT_EQ(page(), 4);
  EXPECT_EQ(data().coins(), 200'000);

  // Now the same card is in the middle, and its 40.000 coins are taken.
  tapBuy();
  EXPECT_EQ(data().coins(), 160'000);
}

TEST_F(StoresTest, AnUpgradeShowsItsPriceAtOnceAndItsLevelAfterTheTremble) {
  data().unlockPowerUp(PowerUpId::wpMini);
  data().increaseCoins(20);
  open(ScreenId::PowerUpsState);
  const Vec2 rest = store().carousel->localToGlobal({});
  // Taps directly, because tapBuy would run past the tremble. At 30 frames the 20 coins are gone
  // and the next price, 50, is up, while the level still reads 0 and the carousel is off its rest
  // position.
  session.tap(buyButton());
  session.frames(30);
  EXPECT_THAT(centredTexts(), IsSupersetOf({"50", "LVL 0"}));
  EXPECT_EQ(store().btnCoins->label.text, "00000");
  EXPECT_NE(store().carousel->localToGlobal({}), rest);
  session.frames(SETTLE);
  EXPECT_THAT(centredTexts(), Contains("LVL 1"));
  EXPECT_EQ(store().carousel->localToGlobal({}), rest);
}

TEST_F(StoresTest, UpgradesEndAtTheTenthAndAreKept) {
  data().unlockPowerUp(PowerUpId::freeze);
  data().increaseCoins(100'000);
  open(ScreenId::PowerUpsState);
  // Two taps more than there are upgrades: the extra ones must neither cost anything nor offer
  // more coins.
  tapBuy(12);
  EXPECT_THAT(centredTexts(), IsSupersetOf({std::string("MAX"), getTrad("completed")}));
  EXPECT_FALSE(store().popUpMoreCoins->showing());

  session.restart();
  open(ScreenId::PowerUpsState);
  // The ten upgrades cost 38.870 together, which leaves 61.130.
  EXPECT_EQ(data().coins(), 100'000 - 38'870);
  EXPECT_THAT(centredTexts(), testing::AllOf(Contains(getTrad("completed")), Not(Contains("MAX"))));
}

TEST_F(StoresTest, ADoubleTapOnAWeaponPaysForTheWeaponAlone) {
  data().unlockPowerUp(PowerUpId::wpMulti);
  // Exactly the weapon's 30.000 and its first upgrade's 20, so a second tap taken as an upgrade
  // could be paid and would show in the coins.
  data().increaseCoins(30'020);
  open(ScreenId::PowerUpsState);
  push(PadControl::DPAD_RIGHT);
  EXPECT_THAT(centredTexts(), Contains("30.000"));
  tapBuy(2);
  EXPECT_TRUE(data().isPowerUpUnlocked(PowerUpId::wpMurder));
  EXPECT_EQ(data().coins(), 20);
  tapBuy();
  EXPECT_EQ(data().getPowerUpLevel(PowerUpId::wpMurder), 1);
}

TEST_F(StoresTest, WhatMustBeEarnedIsNotForSale) {
  // More than enough money, so a refusal cannot come from a lack of coins.
  data().increaseCoins(200'000);
  for (const ScreenId id : {ScreenId::PowerUpsState, ScreenId::PyjamasState}) {
    open(id);
    push(PadControl::DPAD_RIGHT);
    tapBuy();
    EXPECT_THAT(centredTexts(),
                Contains(id == ScreenId::PowerUpsState ? "?" : getTrad("pyjama_condition_classic_dede")));
    EXPECT_FALSE(store().popUpMoreCoins->showing());
    EXPECT_EQ(data().coins(), 200'000);
  }
}

TEST_F(StoresTest, OneCoinTooFewOffersTheCoinStoreAndBackClosesOnlyTheAlert) {
  // One short of the 20.000 that the pyjama on page 2 costs.
  data().increaseCoins(19'999);
  open(ScreenId::PyjamasState);
  push(PadControl::DPAD_RIGHT, 2);
  tapBuy(2);
  EXPECT_EQ(data().coins(), 19'999);
  EXPECT_EQ(data().currentPyjama.get(), Pyjama::classic);
  ASSERT_TRUE(store().popUpMoreCoins->showing());
  // The store stays open beneath, so the same button can raise the alert again.
  session.back();
  session.frames(SETTLE);
  EXPECT_FALSE(store().popUpMoreCoins->showing());

  tapBuy();
  tapButton("btn_accept");
  EXPECT_EQ(session.screenName(), "CoinsState");
  // The coin store takes over the first store's way back, so the detour does not trap the player
  // between stores.
  EXPECT_EQ(store().backClass, ScreenId::AchievementsState);
}

TEST_F(StoresTest, ABoughtPyjamaIsWornAtOnceAndChangingCostsNothing) {
  data().increaseCoins(40'000);
  open(ScreenId::PyjamasState);
  push(PadControl::DPAD_RIGHT, 2);
  // The second tap must not buy again: of 40.000 coins, 20.000 are left at the end of the test.
  tapBuy(2);
  EXPECT_THAT(centredTexts(), Contains("PILLOW FIGHTER UNLOCKED"));

  session.restart();
  open(ScreenId::PyjamasState);
  EXPECT_EQ(page(), 2);
  EXPECT_THAT(centredTexts(), Contains(getTrad("equiped")));
  push(PadControl::DPAD_LEFT, 2);
  tapBuy();
  EXPECT_EQ(data().currentPyjama.get(), Pyjama::classic);
  push(PadControl::DPAD_RIGHT, 2);
  EXPECT_THAT(centredTexts(), Contains(getTrad("equip")));
  tapBuy();
  EXPECT_EQ(data().currentPyjama.get(), Pyjama::dragonball1);
  EXPECT_FALSE(store().popUpObtainedItem->showing());
  EXPECT_EQ(data().coins(), 20'000);
}

TEST_F(StoresTest, AVideoWatchedToItsEndPaysAndAnotherIsOffered) {
  open(ScreenId::CoinsState);
  // The numbers are running totals. Each round taps twice but earns a single 200, and accepting
  // the pop-up makes the next video available.
  for (const int coins : {200, 400}) {
    tapBuy(2);
    session.until([&] { return store().popUpObtainedItem->showing(); });
    session.frames(SETTLE);
    EXPECT_THAT(centredTexts(), Contains("You have won 200 COINS"));
    EXPECT_EQ(data().coins(), coins);
    tapButton("btn_accept");
  }
}

class StoresOfflineTest : public StoresTest {
 protected:
  StoresOfflineTest() : StoresTest({.hasServices = false}) {}
};

TEST_F(StoresOfflineTest, TheVideoKeepsLoadingAndItsButtonDoesNothing) {
  open(ScreenId::CoinsState);
  // The dots change every 20 frames and repeat after 80. Opening has already run 70 frames, which
  // is why the list starts at three dots.
  for (const char* dots : {"...", "", ".", ".."}) {
    EXPECT_THAT(centredTexts(), Contains(getTrad("loading_video") + dots));
    session.frames(20);
  }
  tapBuy();
  tapButton("btn_special_pyjamas");
  EXPECT_EQ(session.screenName(), "PyjamasState");
}

TEST_F(StoresTest, AShowingPaysOnceWhateverTheOrderOfItsReports) {
  using enum VideoResult;
  // Closing alone pays nothing, a reward still counts when it comes after the closing, and a
  // second reward for the same showing is ignored.
  const std::pair<std::vector<VideoResult>, int> showings[]{{{rewarded, closed}, 200},
                                                            {{closed, rewarded}, 200},
                                                            {{rewarded, closed, rewarded}, 200},
                                                            {{closed}, 0},
                                                            {{error}, 0}};
  for (const auto& [reports, pay] : showings) {
    session.restart();
    open(ScreenId::CoinsState);
    // Coins outlive the restart, so each case measures the difference and not the total.
    const int before = data().coins();
    tapBuy();
    for (const VideoResult report : reports) {
      AdMobManager::getInstance().onVideoRewardSignal.dispatch(report);
      session.frames(5);
    }
    EXPECT_EQ(data().coins() - before, pay) << testing::PrintToString(reports);
  }
}

}  // namespace
}  // namespace game
