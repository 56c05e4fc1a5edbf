/*
 * Runs the game on a headless machine and checks what it exchanges with its services: sign-in,
 * achievements, leaderboards, rewarded videos and notifications. The fixture launches the game
 * once before each test, and a test then calls the managers, steps some frames so that the answers
 * arrive, and looks at the saved data, the visible texts or the collected video results. A further
 * launch keeps the same machine and its saves, while a reinstall wipes the saves first, so that
 * whatever comes back must come from the services. Time moves by frames or by setting the
 * machine's clock forward.
 */
#include <gmock/gmock.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "game/General/AdMobManager.h"
#include "game/General/CoreMobileManager.h"
#include "game/General/GGamesManager.h"
#include "game/General/GameData.h"
#include "game/General/Services/Services.h"
#include "game/States/QuickStart.h"
#include "platform/storage/KeyValueStore.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ServicesTest : public testing::Test, protected Owner {
 protected:
  // This launch is the first one, which signs the player in. Any launch() that a test makes itself
  // is therefore a later one and starts signed out.
  explicit ServicesTest(const platform::HeadlessOptions& options = {}) : session(options) { launch(); }

  static GameData& data() { return GameData::getInstance(); }
  static GGamesManager& games() { return GGamesManager::getInstance(); }
  static AdMobManager& ads() { return AdMobManager::getInstance(); }

  // On an empty screen, and with time for the services to answer.
  void launch() {
    session.restart();
    // Waits for the save folder to finish its work before the game goes on with the launch.
    session.machine.saveFolder().wait();
    QuickStart::loadMenuAssets();
    // A bare State draws no text of its own, so the tests can take every visible text for one of
    // the services' and expect none once they are closed.
    Main::open<State>();
    ads().onVideoRewardSignal.add(*this, [this](VideoResult result) { results.push_back(result); });
    session.frames(2);
  }

  void reinstall() {
    data().clearSharedObject();
    launch();
  }

  // The name stays empty if no answer comes, which differs from the "---" with 0 that an empty
  // board answers. The listener writes to a local by reference, so it must not be called after the
  // return.
  std::pair<std::string, int> todaysRecord() {
    std::pair<std::string, int> record;
    const Owner listener;
    games().onScoresLoadedSignal.add(listener, [&](const std::string& name, int score) {
      record = {name, score};
    });
    // Asked for only once the listener is in place, then given a frame to answer.
    games().loadScores(Leaderboard::time);
    session.frames(1);
    return record;
  }

  // The frame between the two calls lets the preload finish; showing with nothing loaded ends in
  // an error.
  void startVideo() {
    ads().preloadRewardedVideoAd();
    session.frames(1);
    ads().showPendingRewardedVideo();
  }

  // The time left until each pending notification, in hours.
  std::map<std::string, int> pendingNotifications() {
    // The notifications are read back from the disk, so pending writes must land first.
    session.machine.saveFolder().wait();
    const platform::KeyValueStore file(session.machine.saveFolder(), "notifications");
    std::map<std::string, int> hours;
    for (const auto& [key, value] : file.entries()) {
      if (const auto* fields = std::get_if<platform::Value::Record>(&value.content())) {
        const auto due = std::map(fields->begin(), fields->end()).at("due").asDate().value();
        // The cast drops the part of an hour: 23 hours and 59 minutes count as 23.
        hours[key] = static_cast<int>((due - session.machine.clock) / 1h);
      }
    }
    return hours;
  }

  drive::Session session;
  // Gathers over the whole test; a test with several videos empties it between them with
  // std::exchange.
  std::vector<VideoResult> results;
};

TEST_F(ServicesTest, SignInIsOfferedOnTheFirstLaunchOnly) {
  EXPECT_TRUE(games().checkSignedIn());
  launch();
  EXPECT_FALSE(games().checkSignedIn());
}

TEST_F(ServicesTest, APlayerWhoLostTheSavedDataGetsCoinsAndProgressBack) {
  data().increaseCoins(12345);
  data().decreaseCoins(345);
  for (const auto* id : {"Tetris_win", "WonderBoy_win", "combo_2"}) data().unlockAchievement(id);
  reinstall();
  // What returns is all that was ever earned, not the balance: 12345 were gained and 345 spent,
  // yet 12345 come back rather than 12000.
  EXPECT_EQ(data().coins(), 12345);
  EXPECT_LT(session.machine.clock - data().dateLastGift.get(), 1s);
  // No level is played here, so these 62 stars are worked out from the achievements alone.
  EXPECT_EQ(data().totalStars(), 2 + 3 * 20);
  EXPECT_EQ(data().getLastPowerUp(), PowerUpId::shield);
  EXPECT_EQ(data().chargeLevel(), 1);
  EXPECT_TRUE(data().levelSelectionUnlocked && data().survivalModeUnlocked);
  EXPECT_TRUE(data().isAchievementUnlocked("combo_2"));

  for (const auto* id : {"complete_game", "complete_stars", "complete_hardcore"})
    data().unlockAchievement(id);
  reinstall();
  EXPECT_EQ(data().totalStars(), 246);
  EXPECT_EQ(data().getLevelDifficulty(World::Pong, 7), 3);
  EXPECT_TRUE(data().hardcoreModeUnlocked);
}

TEST_F(ServicesTest, APlayerPastTheTutorialGetsNothingBackOnSignIn) {
  data().increaseCoins(700);
  data().unlockAchievement("Tetris_win");
  data().clearSharedObject();
  // Set in the store before the launch, so that the game starts with the otherwise empty save of a
  // player who is past the tutorial.
  data().store().set("levelSelectionUnlocked", true);
  launch();
  // Must hold for the rest to mean anything: the zeros below come in spite of a sign-in, not for
  // want of one.
  ASSERT_TRUE(games().checkSignedIn());
  EXPECT_EQ(data().coins(), 0);
  EXPECT_EQ(data().totalStars(), 0);
  EXPECT_FALSE(data().isAchievementUnlocked("Tetris_win"));
}

TEST_F(ServicesTest, ABoardThatIsBehindDoesNotTakeCoinsAway) {
  data().increaseCoins(100);
  launch();
  // Earned while signed out, since this is the second launch. At the sign-in the game holds 500
  // and the board is behind, and the larger sum must stay.
  data().increaseCoins(400);
  games().signIn();
  session.frames(2);
  EXPECT_EQ(data().coins(), 500);
}

TEST_F(ServicesTest, TodaysRecordIsInMillisecondsAndLapsesWithTheDay) {
  data().addSurvivalScore(1, Difficulty::normal, 900, 130);
  // Scores more but lasts less, so the time record remains the 130 seconds of the first run, given
  // as 130000.
  data().addSurvivalScore(1, Difficulty::normal, 1200, 95);
  EXPECT_EQ(todaysRecord(), std::pair(std::string("Player 1"), 130000));
  session.machine.clock += 24h;
  EXPECT_EQ(todaysRecord(), std::pair(std::string("---"), 0));

  games().showLeaderboard(Leaderboard::time);
  // The day's board is empty again while the older record still shows: 130 seconds are 02:10.
  EXPECT_THAT(drive::visibleTexts(session.app()), testing::IsSupersetOf({"NO SCORES YET", "02:10"}));
  session.back();
  EXPECT_THAT(drive::visibleTexts(session.app()), testing::IsEmpty());
}

// Only the sign-in that the player asks for is announced: the one of the first launch is silent.
TEST_F(ServicesTest, AServicesScreenAskedForSignedOutSignsInWithANoticeAndThenShowsItself) {
  EXPECT_THAT(drive::visibleTexts(session.app()), testing::IsEmpty());
  for (const auto& [show, title] : std::initializer_list<std::pair<std::function<void()>, std::string>>{
           {[] { games().showLeaderboard(Leaderboard::time); }, "LEADERBOARDS"},
           {[] { games().showAchievements(); }, "ACHIEVEMENTS  0/76"}}) {
    // Each screen needs a launch of its own, as the previous round left the player signed in.
    launch();
    ASSERT_FALSE(games().checkSignedIn());
    show();
    session.frames(2);
    EXPECT_TRUE(games().checkSignedIn());
    EXPECT_THAT(drive::visibleTexts(session.app()),
                testing::IsSupersetOf(std::vector<std::string>{"SIGNED IN", "Player 1", title}));
    session.back();
    // Four seconds, by the end of which the sign-in notice has gone as well as the screen.
    session.frames(4 * Main::fps);
    EXPECT_THAT(drive::visibleTexts(session.app()), testing::IsEmpty()) << title;
  }
}

TEST_F(ServicesTest, TheAchievementsPageShowsWhatWasSynchronised) {
  launch();
  // Unlocked while signed out, so the page can count it only after the sign-in has been answered
  // and the achievements synchronised, in that order.
  data().unlockAchievement("fairy");
  data().levelSelectionUnlocked = true;
  games().signIn();
  session.frames(2);
  data().synchronizeGGamesAchievements();
  games().showAchievements();
  EXPECT_THAT(drive::visibleTexts(session.app()), Contains("ACHIEVEMENTS  2/76"));
}

TEST_F(ServicesTest, OnlyAVideoWatchedToItsEndIsRewarded) {
  using enum VideoResult;
  // Nothing was preloaded, so the only result is an error.
  ads().showPendingRewardedVideo();
  EXPECT_THAT(std::exchange(results, {}), ElementsAre(error));

  startVideo();
  session.frames(60);
  EXPECT_EQ(session.app().sound.masterVolume(), 0);
  // Closes the video after 60 frames, before its end: closed comes without rewarded, and the video
  // is used up, so the next one needs a new preload.
  session.tap({1230, 50});
  session.frames(600);
  EXPECT_THAT(std::exchange(results, {}), ElementsAre(closed));
  EXPECT_FALSE(ads().isRewardedVideoReady());

  startVideo();
  session.frames(600);
  // Left alone for 600 frames the video reaches its end. The reward comes before the closing, and
  // the sound, muted during the video, is back.
  EXPECT_THAT(results, ElementsAre(rewarded, closed));
  EXPECT_EQ(session.app().sound.masterVolume(), 1);
}

TEST_F(ServicesTest, RemindersAreSetOnceARunAndTheGiftNoticeIsReplaced) {
  CoreMobileManager& notifications = CoreMobileManager::getInstance();
  for (int visit = 0; visit < 2; ++visit) {
    session.machine.clock += 2h;
    notifications.scheduleAllNotifications();
    notifications.scheduleNotification(CoreMobileManager::ID_DAILY_GIFT);
  }
  // Hours are counted from the second visit, two hours after the first. Reminders kept from the
  // first visit have lost those two: 72 has become 70, and 168 has become 166. The gift notice,
  // set anew, has its full 23; one kept from the first visit would show 21.
  const std::map<std::string, int> expected{{"pending/1000", 23},  {"pending/2000", 70},
                                            {"pending/3000", 166}, {"pending/4000", 334},
                                            {"pending/5000", 670}, {"pending/6000", 1342}};
  EXPECT_EQ(pendingNotifications(), expected);
}

// The same fixture and launch on a machine without services.
class NoServicesTest : public ServicesTest {
 protected:
  NoServicesTest() : ServicesTest({.hasServices = false}) {}
};

TEST_F(NoServicesTest, EveryOperationDoesNothing) {
  // Gives no result at all, not even the error that a missing video gives when there are services.
  startVideo();
  games().showAchievements();
  CoreMobileManager::getInstance().scheduleAllNotifications();
  RateMeManager::getInstance().openStore();
  EXPECT_EQ(todaysRecord().first, "");
  EXPECT_FALSE(Services::getInstance().overlay.isOpen());
  EXPECT_TRUE(results.empty() && pendingNotifications().empty() && session.machine.openedLinks.empty());
}

}  // namespace
}  // namespace game
