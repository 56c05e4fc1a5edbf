/*
 * Drives sessions of the game from start-up through the loading screens and the comic, and checks
 * which screen comes next, after how long, and with which music, atlases and texts. Tests move a
 * session on by frames, taps and pad presses, then read the screen's name, the stage, the sound
 * manager or the shared GameData and Main. Times are frame counts at sixty to the second, so they
 * don't depend on how fast the tests run. Waiting changes the session, so the order of the checks
 * is the order of the screens.
 */
#include <set>

#include <gmock/gmock.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Missing.h"
#include "engine/display/TextField.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/States/GameState.h"
#include "game/States/LoaderStates/Loaders.h"
#include "game/States/MenuKit.h"
#include "game/States/QuickStart.h"

namespace game {
namespace {

using testing::ElementsAre;

// Runs until another screen is current, and tells how long that took.
double secondsOnScreen(drive::Session& session) {
  // Screens are told apart by name, so a change to another screen of the same name would not end
  // the wait.
  const std::string screen = session.screenName();
  const int start = session.app().frame();
  session.until([&] { return session.screenName() != screen; });
  return (session.app().frame() - start) / 60.0;
}

TEST(StartUp, RunsToTheMainMenuByItselfOnEveryShapeOfScreen) {
  // The visible area is 360 high and centred on one 480 wide: 2340 x 1080 shows 780, and half of
  // the 300 extra puts the left edge at -150. At 1282 the half is 80.5, and the edge expected is
  // -80.
  for (const auto& [size, visible] : {std::pair{platform::ScreenSize{1280, 720}, Rect{-80, 0, 640, 360}},
                                      {{1024, 768}, {0, 0, 480, 360}},
                                      {{2340, 1080}, {-150, 0, 780, 360}},
                                      {{1282, 720}, {-80, 0, 641, 360}}}) {
    drive::Session session({.size = size});
    EXPECT_EQ(Main::screenArea(), visible);
    session.until("CorvelState");
    // Each call leaves the session on the screen that follows, so the three times measured belong
    // to three screens in a row. START is pressed on the third.
    EXPECT_NEAR(secondsOnScreen(session), 3.3, 0.05);
    EXPECT_THAT(drive::visibleTexts(session.app()), ElementsAre(Traduction::getTrad("disclaimer")));
    EXPECT_GE(secondsOnScreen(session), 1);
    session.push(platform::PadControl::START);
    EXPECT_NEAR(secondsOnScreen(session), 1.9, 0.05);
    EXPECT_EQ(session.screenName(), "MenuState");
  }
}

TEST(StartUp, TheShapeAndSizeOfTheScreenDecideLayoutsAtTheirBounds) {
  // 720 x 360 visible is twice as wide as high; 6.5 inches across is still a phone.
  for (const auto& [size, dpi, veryWide, tablet] :
       {std::tuple{platform::ScreenSize{1440, 720}, 320.0, true, false},
        {{1438, 720}, 320.0, false, false},
        {{1040, 780}, 200.0, false, false},
        {{1040, 780}, 199.0, false, true}}) {
    // 1040 x 780 measures 1300 pixels from corner to corner: 6.5 inches at 200 dpi, about 6.53 at
    // 199. A width of 1438 shows 719 units, one short of very wide.
    drive::Session session({.size = size, .dpi = dpi});
    EXPECT_EQ(Main::isVeryWide(), veryWide) << size.width;
    EXPECT_EQ(Main::isTablet(), tablet) << dpi;
  }
}

TEST(StartUp, FruitIsDrawnFromItsWeightsAndTheLastKindClosesTheTable) {
  drive::Session session;
  QuickStart::startUp();
  ASSERT_EQ(Main::frutAcumProbabilities.size(), 31U);
  EXPECT_DOUBLE_EQ(Main::frutAcumProbabilities.front(), 30.0 / 438);
  // Compared exactly, where the first entry may differ by rounding.
  EXPECT_EQ(Main::frutAcumProbabilities.back(), 1);
  // The table holds running sums over the total: 1, 2 and 4 out of 4. The new weights replace the
  // 31 entries instead of adding to them.
  Main::updateFruitFrequencies(std::array{1, 1, 2});
  EXPECT_THAT(Main::frutAcumProbabilities, ElementsAre(0.25, 0.5, 1));
}

TEST(StartUp, ALevelPastTheLastOfItsWorldIsTheFirstOfTheNext) {
  drive::Session session;
  for (const auto& [world, number, opened, openedNumber] : {std::tuple{World::Tetris, 0, World::Tetris, 1},
                                                            {World::Tetris, 10, World::Tetris, 10},
                                                            {World::Pong, 11, World::DonkeyKong, 1},
                                                            {World::DonkeyKong, 11, World::Boss, 1},
                                                            {World::Boss, 11, World::Boss, 1}}) {
    // The assets are those of the world that should open, which for Pong 11 is DonkeyKong and not
    // the world asked for.
    QuickStart::loadLevelAssets(opened);
    Main::startLevel(world, number);
    session.app().settleState();
    const GameState& level = session.screen<GameState>();
    EXPECT_EQ(std::pair(level.world, level.levelNum), std::pair(opened, openedNumber))
        << toText(world) << number;
  }
  // After level 10 the number goes back to 1 and the world moves on, but Boss stays at 10.
  // Starting Boss 11, as above, opens Boss 1 instead.
  EXPECT_EQ(Main::calculateNextLevel(World::Tetris, 10), 1);
  EXPECT_EQ(Main::calculateNextLevel(World::Boss, 10), 10);
  EXPECT_EQ(Main::calculateNextLevel(World::Pong, 3), 4);
  EXPECT_EQ(Main::calculateNextWorld(World::Tetris, 9), World::Tetris);
  EXPECT_EQ(Main::calculateNextWorld(World::Tetris, 10), World::Arkanoid);
}

TEST(StartUp, TheJinglesAreHeardWhileEitherVolumeIsOn) {
  drive::Session session;
  QuickStart::startUp();
  Main::changeSound(0);
  Main::changeMusic(0.5);
  // The volumes are not set again after the restart, so the loudness read below comes from what
  // was saved.
  session.restart();
  session.machine.saveFolder().wait();
  QuickStart::startUp();
  const SoundManager& sound = session.app().sound;
  // Sound is off and music at 0.5, yet the jingle is heard at 0.5: one volume is enough. The sum
  // below is zero as long as all three effects are silent.
  EXPECT_EQ(sound.loudness("tobrino_win"), 0.5);
  EXPECT_EQ(sound.loudness("music_game_Boss_2_3"), 0.23);
  EXPECT_EQ(sound.loudness("button_click2") + sound.loudness("tobrino_death") + sound.loudness("cel_hit"), 0);
  Main::changeMusic(0);
  EXPECT_EQ(sound.loudness("tobrino_win"), 0);
}

TEST(Loaders, ALoaderReplacesTheAtlasesAndWaitsFiveSeconds) {
  drive::Session session;
  session.open(ScreenId::LoaderSlidesState);
  // The tolerance is three frames either way: 318 to 324 frames, a little over the five seconds of
  // waiting.
  EXPECT_NEAR(secondsOnScreen(session), 5.35, 0.05);
  EXPECT_EQ(session.screenName(), "SlideState");
  EXPECT_FALSE(GameData::getInstance().assets.hasTextureAtlas(Constants::SPRITESHEET_MENU));
}

TEST(Loaders, TheWayBackToTheLevelsOpensTheGridOnlyForAWorldThatHasOne) {
  using Entry = UniverseEntry;
  // The grid needs goToWorldInstead set, unlockWorld clear and a world that has one. Worlds 0 and
  // 9 fall back to the universe, and unlockWorld wins over goToWorldInstead.
  for (const auto& [entry, world, opened] :
       {std::tuple{Entry{.goToWorldInstead = true, .selectedLevel = 4}, 3, "WorldState"},
        {Entry{.goToWorldInstead = true}, 0, "UniverseState"},
        {Entry{.goToWorldInstead = true}, 9, "UniverseState"},
        {Entry{.unlockWorld = true, .goToWorldInstead = true}, 3, "UniverseState"},
        {Entry{}, 3, "UniverseState"}}) {
    drive::Session session;
    QuickStart::loadMenuAssets();
    GameData::getInstance().unlockLevel(World::WonderBoy, 4, false);
    GameData::getInstance().worldToDisplay = world;
    Main::open<LoaderUniverseState>(entry);
    // The loader must be current before secondsOnScreen takes the name of the screen it times.
    session.frames(1);
    EXPECT_NEAR(secondsOnScreen(session), 5.3, 0.05);
    EXPECT_EQ(session.screenName(), opened) << world;
  }
}

TEST(Loaders, TheGameSetFollowsThePyjamaAndTheWorld) {
  drive::Session session;
  GameData::getInstance().currentPyjama = Pyjama::mario1;
  using testing::EndsWith;
  // Kept as strings for EndsWith. The list is exact in order and length: the pyjama names the
  // folder of the fifth file, the world picks the music and the sixth.
  std::vector<std::string> files;
  for (const auto& path : gameSet(World::Tetris)) files.push_back(path);
  EXPECT_THAT(files,
              ElementsAre(EndsWith("music/music_game_Tetris_1.ogg"), EndsWith("_game.xml"),
                          EndsWith("_game2.xml"), EndsWith("_game3.xml"),
                          EndsWith("x2/mario1/tobrino_spritesheet_tobrino.xml"), EndsWith("_Tetris.xml"),
                          EndsWith("x2/world_specific/tobrino_spritesheet_DonkeyKong2.xml")));
}

TEST(Loaders, EachLoadingScreenBringsTheMusicOfTheScreenItOpensAndNoOther) {
  drive::Session session;
  const auto tracksOf = [](const AssetSet& set) {
    std::vector<std::string> tracks;
    for (const auto& path : set) {
      // Music is known by its folder, and the stem drops the extension: music/music_menu.ogg gives
      // music_menu.
      if (path.parent_path().filename() == "music") tracks.push_back(path.stem().string());
    }
    return tracks;
  };
  // Each set must hold exactly one track. The comic and the Electronic world share the tutorial's.
  for (const auto& [set, track] : {std::pair{menuSet(), "music_menu"},
                                   {comicSet(), "music_game_Tutorial"},
                                   {gameSet(World::Electronic), "music_game_Tutorial"},
                                   {gameSet(World::Pacman), "music_game_Pacman_1"},
                                   {gameSet(World::Boss), "music_game_Boss_1_1"},
                                   {gameSet(World::Survival, 2), "music_game_Survival"}}) {
    EXPECT_THAT(tracksOf(set), ElementsAre(track));
  }
}

TEST(Loaders, ALevelsMusicComesWithItsLoadingScreenAndTheMenusIsLetGo) {
  drive::Session session;
  session.open(ScreenId::MenuState);
  SoundManager& sound = session.app().sound;
  EXPECT_TRUE(sound.soundIsPlaying("music_menu"));

  // The menus' music plays on through their loading screens.
  Main::open<LoaderPowerUpsState>(ScreenId::MenuState);
  session.frames(60);
  EXPECT_TRUE(sound.soundIsPlaying("music_menu"));
  session.until("PowerUpsState");
  EXPECT_TRUE(sound.soundIsPlaying("music_menu"));

  MenuKit::stopMenuMusic();
  // The level picks among its world's tracks: level 8 plays the second, while the Pacman set asked
  // for without a level brings the first.
  Main::open<LoaderGameState>(World::Pacman, 8);
  session.until("GameState");
  session.frames(30);
  EXPECT_TRUE(sound.soundIsPlaying("music_game_Pacman_2"));
  // Playing a track that is not loaded throws, so the throw shows that it is gone.
  EXPECT_THROW(sound.playSound("music_menu"), engine::MissingAsset) << "the menus' music is let go";
  EXPECT_THROW(sound.playSound("music_game_Tetris_1"), engine::MissingAsset) << "no other world's comes";
}

TEST(Loaders, ATrackThatDidNotComeLeavesItsScreenSilentAndTheGameGoesOn) {
  struct LoaderWithoutMusic : LoaderMenuState {
    AssetSet assetsToLoad() const override {
      AssetSet set = menuSet();
      // Relies on the music being the first entry of the set. The folder stays and the file name
      // changes; an atlas in that place would end the game instead, as a later test shows.
      set.front().replace_filename("lost.ogg");
      return set;
    }
  };
  drive::Session session;
  QuickStart::startUp();
  engine::setMissingPolicy(engine::MissingPolicy::logOnce);
  Main::open<LoaderWithoutMusic>();
  session.until("MenuState");
  session.frames(60);
  EXPECT_FALSE(session.app().sound.soundIsPlaying("music_menu"));
  // The policy is set apart from the session, so it is put back for the tests that run after this
  // one.
  engine::setMissingPolicy(engine::MissingPolicy::fail);
}

TEST(Loaders, NoTipComesTwiceBeforeAllHaveBeenShownAndEachFitsItsBox) {
  for (const Language language : allOf<Language>()) {
    drive::Session session({.language = std::string(toText(language))});
    QuickStart::startUp();
    std::set<std::string> tips;
    for (int i = 0; i < Constants::CANT_LOADING_TIPS; ++i) {
      Main::open<LoaderMenuState>();
      // One frame is enough to show a tip; the next loader then takes over long before this one's
      // wait is up.
      session.frames(1);
      const TextField& tip = *session.app().stage.findVisible<TextField>().back();
      EXPECT_FALSE(tip.overflows()) << tip.text;
      tips.insert(tip.text);
    }
    // The set drops repeats, so a tip shown twice within the round would leave fewer than 35.
    EXPECT_EQ(tips.size(), 35U);
  }
}

TEST(Loaders, AMissingAtlasEndsTheGameWithItsNameInsteadOfHoldingTheScreen) {
  struct BrokenLoader : LoaderMenuState {
    AssetSet assetsToLoad() const override { return {"no_such_atlas.xml"}; }
  };
  drive::Session session;
  QuickStart::startUp();
  Main::open<BrokenLoader>();
  // The error comes while frames run, not from opening the loader, and must come within a second,
  // well before a loader's usual five.
  EXPECT_THAT([&] { session.frames(60); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("no_such_atlas")));
}

TEST(Comic, FifteenTapsReadItAndLeadToTheTutorial) {
  constexpr Vec2 MIDDLE{640, 360};
  drive::Session session;
  session.open(ScreenId::SlideState);
  session.push(platform::PadControl::START);  // Too early: it has not started.
  std::string speakers;
  for (int line = 0; line < 15; ++line) {
    // A second and a half lets the line appear before it is read and tapped away.
    session.frames(90);
    const TextField& subtitle = *session.app().stage.findVisible<TextField>().at(0);
    EXPECT_EQ(subtitle.text, Utils::toUpperCase(Traduction::getTrad(fmt::format("intro_sub_{}", line))));
    // The speaker is told by the subtitle's colour, read before the tap changes the line.
    speakers += subtitle.format.color == WHITE ? 'T' : 'D';
    session.tap(MIDDLE);
    // If this second tap counted, the next round would find intro_sub_4 where it expects
    // intro_sub_3.
    if (line == 2) session.tap(MIDDLE);  // While a new page fades in.
  }
  EXPECT_EQ(speakers, "DTDTTDDTDDTDTTT");
  session.push(platform::PadControl::START);  // Too late: it is ending.
  EXPECT_NEAR(secondsOnScreen(session), 1, 0.1);
  EXPECT_EQ(session.screen<LoaderGameState>().worldToGo, World::Electronic);
  EXPECT_FALSE(session.app().sound.soundIsPlaying("music_game_Electronic_1"));
}

}  // namespace
}  // namespace game
