#include <algorithm>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "drive/Session.h"
#include "drive/Trial.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/GameElements/Bosses/ClonoBossBall.h"
#include "game/GameElements/Bosses/ClonoBossPendulum.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/PopUps/PopUpCHAT.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"
#include "game/States/GameStates/BossGameState.h"
#include "game/States/GameStates/SurvivalGameState.h"
#include "game/States/LoaderStates/Loaders.h"
#include "game/States/QuickStart.h"

namespace game {
namespace {

// A frame drawn and shown as a window would, with time to spare before the next one: as much as the decoder
// needs for what it can do now, however busy the machine, since the tests below are of what is asked ahead,
// not of how fast it is done. Tells how many frames the frame cache had to decode as it drew.
int drawFrame(drive::Session& session) {
  session.frames(1);
  const engine::FrameCache& frames = session.app().render().frames();
  const int decoded = frames.decodedWhenDrawn();
  session.machine.endFrame();
  for (int waited = 0; waited < 2 || (frames.decoderWorking() && waited < 1000); ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return decoded;
}

// Runs to the first frame of `screen`, and tells how many frames that one had to decode.
int decodedInFirstFrameOf(drive::Session& session, std::string_view screen) {
  for (int before = drawFrame(session);;) {
    const int after = drawFrame(session);
    if (session.screenName() == screen) return after - before;
    before = after;
  }
}

// A frame drawn as the game's loop draws it, the rest of its step left to the time between frames, and the
// step after it. Tells how many glyphs the frame itself rasterised.
int glyphsRasterisedInFrame(drive::Session& session) {
  const auto start = std::chrono::steady_clock::now();
  // Before the first frame there is no renderer, and nothing stored.
  engine::Renderer* renderer = engine::Renderer::current();
  const int before = renderer ? renderer->glyphs().size() : 0;
  const int rasterised = session.app().render().glyphs().size() - before;
  session.machine.endFrame();
  session.app().idle(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(engine::STEP));
  session.frames(1);
  return rasterised;
}

// Comes through a level's loading screen to the level's first frame, and then, where the machine was too busy
// for the decoder to finish in the loading screen's time, plays on until what it asked is ready.
engine::FrameCache& openLevel(drive::Session& session, World world, int number) {
  QuickStart::startUp();
  Main::open<LoaderGameState>(world, number);
  decodedInFirstFrameOf(session, fmt::format("Level_{:03}", number));
  engine::FrameCache& frames = session.app().render().frames();
  for (int frame = 0; frames.decodingAhead() && frame < 600; ++frame) drawFrame(session);
  return frames;
}

// The start-up and the loading screens have the pictures with which the next screen opens decoded while they
// wait, where they used to cost its first frame a tenth of a second.
TEST(Openings, TheMenuAndALevelOpenWithTheirPicturesDecodedAhead) {
  drive::Session session;
  EXPECT_EQ(decodedInFirstFrameOf(session, "MenuState"), 0);
  QuickStart::startUp();
  Main::open<LoaderGameState>(World::DonkeyKong, 10);
  EXPECT_EQ(decodedInFirstFrameOf(session, "Level_010"), 0);
}

// The menu's backdrop, larger than the window, is copied and darkened under the welcome card in targets made
// while its loading screen waited, where each cost its frame some milliseconds; a screen that opens on
// another backdrop makes none of them.
TEST(Openings, TheMenusBackdropIsCopiedIntoTargetsMadeAheadForItAlone) {
  drive::Session session;
  decodedInFirstFrameOf(session, "MenuState");
  const engine::Renderer& renderer = session.app().render();
  session.machine.endFrame();
  const int made = renderer.targetsMade(), copied = renderer.copiesMade();
  for (int frame = 0; frame < 150; ++frame) drawFrame(session);
  EXPECT_GT(renderer.copiesMade(), copied);
  EXPECT_EQ(renderer.targetsMade(), made);

  QuickStart::startUp();
  const int before = renderer.targetsMade();
  Main::open<LoaderUniverseState>();
  decodedInFirstFrameOf(session, "UniverseState");
  // The one that the loading screen's own backdrop's copy takes.
  EXPECT_LE(renderer.targetsMade() - before, 1);
}

// The boss, which comes down well into the fight, is among the large pictures of its world's own sheet, and
// the small parts of the ball boss come after them; the cells come on in the first waves.
TEST(Openings, ALevelHasTheLargePicturesOfItsWorldAndItsCellsDecodedAhead) {
  drive::Session session;
  engine::FrameCache& frames = openLevel(session, World::Boss, 1);
  const int before = frames.decodedWhenDrawn();
  for (const char* name : {"clono_giant_body", "clono_compuerta_open", "win_slide", "bar_enemy",
                           "cel_mayor_idle_0", "clono_x_idle", "ball_antena"}) {
    frames.get(GameData::getInstance().assets.getTexture(name));
  }
  EXPECT_EQ(frames.decodedWhenDrawn(), before);
  session.machine.endFrame();
}

// The second and the third boss come on well into the fight, made with their eye shut at the last frame of
// its clip and the pendulum's right tentacle some frames into its sway, and drawn in the step that makes
// them; the ball breaks into two halves, one of them shown from a later frame. Those frames are decoded
// ahead too.
TEST(Openings, TheBossesPartsMadeAtALaterFrameAreDecodedAhead) {
  drive::Session session;
  engine::FrameCache& frames = openLevel(session, World::Boss, 1);
  const int before = frames.decodedWhenDrawn();
  auto& level = session.screen<BossGameState>();
  globalJuggler().delayCall(level, 0s, [&level] {
    level.add<ClonoBossPendulum>(level, Vec2{160, 120});
    level.add<ClonoBossBall>(level, Vec2{320, 120});
  });
  session.frames(1);
  session.app().render();
  session.machine.endFrame();
  EXPECT_EQ(frames.decodedWhenDrawn(), before);
  const Texture shell = GameData::getInstance().assets.getTexture("ball_carcaza");
  ASSERT_GT(shell.frameCount(), 3);
  frames.get(shell.withFrame(3));
  EXPECT_EQ(frames.decodedWhenDrawn(), before);
  session.machine.endFrame();
}

// What comes on only as a level is played is decoded ahead too: the shot, which starts hidden in the gun and
// shows some frames into its clip, the notice of a new achievement with its icon, the combo's blur, the
// trapper cell's trap and the hero held in it, the shield as it takes a hit, the freeze's glitch, the bar
// over a fallen hero, and the flash of a gun that fires while held, which starts hidden as the gun is taken
// up and first shows at its second frame.
TEST(Openings, ALevelHasWhatComesOnInPlayDecodedAhead) {
  drive::Session session;
  engine::FrameCache& frames = openLevel(session, World::DonkeyKong, 10);
  session.takeSounds();
  int before = 0;
  for (int frame = 0; std::ranges::count(session.takeSounds(), "weapon_normal") == 0; ++frame) {
    ASSERT_LT(frame, 600) << "the hero never shot";
    session.press(platform::PadControl::BUTTON_BOTTOM);
    before = drawFrame(session);
    session.release(platform::PadControl::BUTTON_BOTTOM);
  }
  GameData::getInstance().unlockAchievement("combo_1");
  int after = before;
  for (int frame = 0; frame < 30; ++frame) after = drawFrame(session);
  EXPECT_EQ(after, before);
  // Of the icons, only those that a level of the world can give are asked ahead: the room is the hero's too.
  // So are the platforms and ladders of the world, which its levels build after their start (this one has
  // none, so that nothing but their asking ahead stores them).
  for (const char* name : {"combo_blur", "number_blur", "ach_DonkeyKong_1", "ach_anti_die_DonkeyKong",
                           "ach_cels_2", "platform_n_00", "platform_b_00_0", "ladder_00", "ladder_01",
                           "trap_item_falling", "trap_item_splash", "trap_idle", "shield2_in", "shield2_idle",
                           "noise_big", "noise_small", "bar_weapon_bg", "bar_weapon", "bar_weapon_mask"})
    frames.get(GameData::getInstance().assets.getTexture(name));
  for (const char* flash : {"fx_p_mini_0", "fx_p_multi_0", "fx_p_parabolic_0", "fx_p_murder_0"})
    frames.get(GameData::getInstance().assets.getTexture(flash).withFrame(1));
  EXPECT_EQ(frames.decodedWhenDrawn(), after);
  frames.get(GameData::getInstance().assets.getTexture("ach_Tetris_1"));
  EXPECT_EQ(frames.decodedWhenDrawn(), after + 1);
  session.machine.endFrame();
}

// A world's last level is cleared with a banner of its own, and its win celebrates the power-up that it
// unlocks before the end pop-up opens: both are decoded ahead where the level will show them, and only there.
TEST(Openings, AWorldsLastLevelHasItsBannerAndItsPrizesCelebrationDecodedAhead) {
  const std::vector<std::string> banner{"clear_1", "clear_2", "clear_3"};
  const std::vector<std::string> celebration{
      "powerup_star_piece", "powerup_particle_01", "powerup_particle_02", "powerup_particle_03", "bg_chat",
      "power_up_wpMulti"};
  const struct {
    int level;
    bool unlocked;  // The power-up that the world gives.
    int decoded;
  } cases[] = {{10, false, 0},
               {9, false, static_cast<int>(banner.size() + celebration.size())},
               {10, true, static_cast<int>(celebration.size())}};
  for (const auto& [level, unlocked, decoded] : cases) {
    SCOPED_TRACE(fmt::format("level {}, unlocked {}", level, unlocked));
    drive::Session session;
    QuickStart::startUp();
    if (unlocked) GameData::getInstance().unlockPowerUp(PowerUpId::wpMulti);
    engine::FrameCache& frames = openLevel(session, World::DonkeyKong, level);
    const int before = frames.decodedWhenDrawn();
    for (const auto* names : {&banner, &celebration}) {
      for (const std::string& name : *names) frames.get(GameData::getInstance().assets.getTexture(name));
    }
    EXPECT_EQ(frames.decodedWhenDrawn() - before, decoded);
    session.machine.endFrame();
  }
}

// Dede's looks in the lines of a dialogue are decoded as its bubble opens, not in the frames that show them.
TEST(Openings, ADialogueHasDedesLooksDecodedAsItOpens) {
  drive::Session session;
  engine::FrameCache& frames = openLevel(session, World::DonkeyKong, 10);
  PopUpCHAT& chat = *session.screen<GameState>().chatText;
  for (const char* line : {"electronic_1_01", "electronic_1_06b_m", "electronic_1_03_m"}) chat.addText(line);
  chat.start();
  for (int frame = 0; frame < 3; ++frame) drawFrame(session);
  const int before = frames.decodedWhenDrawn();
  for (const char* look : {"dede_scared", "dede_smug"})
    frames.get(GameData::getInstance().assets.getTexture(look));
  EXPECT_EQ(frames.decodedWhenDrawn(), before);
  session.machine.endFrame();
}

// Survival's background jumps, in each glitch, among those of every world reached: as many as the first page
// holds beside the opening's pictures, more than half of them, are decoded ahead.
TEST(Openings, SurvivalHasTheBackgroundsAmongWhichItJumpsDecodedAhead) {
  drive::Session session;
  drive::reachLevel(session, World::Survival, 0, Difficulty::normal);
  Main::open<LoaderSurvivalGameState>();
  decodedInFirstFrameOf(session, "SurvivalGameState");
  engine::FrameCache& frames = session.app().render().frames();
  const int before = frames.decodedWhenDrawn();
  const std::vector<std::string> backgrounds = SurvivalGameState::backgrounds();
  ASSERT_GE(backgrounds.size(), 2U);
  for (const std::string& name : backgrounds) frames.get(GameData::getInstance().assets.getTexture(name));
  EXPECT_LT(frames.decodedWhenDrawn() - before, static_cast<int>(backgrounds.size()) / 2);
  session.machine.endFrame();
}

// The glyphs of the HUD's texts at the window's scale (the level's name, or the tutorial's, the player's and
// the weapon's, and every digit of the counts) are rasterised in the time that the loading screen's frames
// leave: the level's first frame rasterises none, nor does the score as it changes. Survival's top lines are
// of other sizes.
TEST(Openings, ALevelOpensWithItsHudsGlyphsRasterisedAhead) {
  for (const World world : {World::Boss, World::Survival, World::Electronic}) {
    SCOPED_TRACE(toText(world));
    drive::Session session;
    drive::reachLevel(session, world, world == World::Survival ? 0 : 1, Difficulty::normal);
    if (world == World::Survival) {
      Main::open<LoaderSurvivalGameState>();
    } else {
      Main::open<LoaderGameState>(world, 1);
    }
    session.frames(1);
    const std::string loader = session.screenName();
    while (session.screenName() == loader) glyphsRasterisedInFrame(session);
    engine::GlyphCache& glyphs = engine::Renderer::current()->glyphs();
    EXPECT_EQ(glyphs.asked(), 0);
    const int ahead = glyphs.size();
    session.app().render();
    session.machine.endFrame();
    GameState& level = session.screen<GameState>();
    for (const int score : {12345, 67890}) {
      level.hud->setScore(score);
      session.frames(1);
      session.app().render();
      session.machine.endFrame();
    }
    EXPECT_EQ(glyphs.size(), ahead);
  }
}

// The end pop-up's card, with the sign of an upgrade within reach beside it, is built as the level ends and
// shows seconds later: the glyphs of the card's first frame, which draws it small as it springs up, and those
// of the sign are rasterised meanwhile in the time that the frames leave, and neither first frame rasterises
// any. A lost level's card has a title of its own and no scores.
TEST(Openings, TheEndPopUpOpensWithItsGlyphsRasterisedAhead) {
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    drive::Session session;
    openLevel(session, World::DonkeyKong, 9);
    GameData& data = GameData::getInstance();
    data.unlockPowerUp(PowerUpId::wpMini);
    data.increaseCoins(1000000);
    ASSERT_TRUE(data.canUpgradeAnyPUWithCurrentCoins());
    GameState& level = session.screen<GameState>();
    // Plays on, through the level's dialogue, which holds the play clock on which the hero wins, until a
    // text that reads `text` shows; tells how many glyphs the frame that first draws it rasterised.
    const auto rasterisedAsItShows = [&](const std::string& text) {
      const auto shows = [&] {
        return std::ranges::any_of(engine::Stage::current()->findVisible<engine::TextField>(),
                                   [&](const engine::TextField* field) { return field->text == text; });
      };
      for (int frame = 0; !shows(); ++frame) {
        if (frame == 3000) {
          ADD_FAILURE() << text << " never showed";
          return -1;
        }
        if (level.chatAwaitsTap()) level.chatText->advanceChat();
        glyphsRasterisedInFrame(session);
      }
      return glyphsRasterisedInFrame(session);
    };
    for (int frame = 0; !level.thingsStarted; ++frame) {
      ASSERT_LT(frame, 1200) << "the level never began";
      glyphsRasterisedInFrame(session);
    }
    if (won) {
      level.win();
    } else {
      level.lose();
    }
    EXPECT_EQ(rasterisedAsItShows(Traduction::getTrad(level.popUpEnd->result().titleKey)), 0)
        << "the card's first frame";
    EXPECT_EQ(rasterisedAsItShows(Traduction::getTrad("you_can_upgrade")), 0) << "the sign's first frame";
  }
}

}  // namespace
}  // namespace game
