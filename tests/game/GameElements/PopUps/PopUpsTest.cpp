/*
 * Plays through the level's dialogues and cards as a player would, with taps, pad controls and
 * frames, and checks what is seen, heard, saved and opened next. A test starts a level, brings up
 * a card by pausing, speaking, unlocking, winning or losing, and answers it. Time matters
 * throughout: cards and lines come in over many frames, and input given too early has to leave
 * them standing. The saved data is shared by the levels started within one test, and some tests
 * rely on that.
 */
#include <algorithm>
#include <chrono>

#include <gmock/gmock.h>

#include "engine/display/Renderer.h"
#include "engine/display/TextField.h"
#include "game/GameElements/HUD/OverlayTest.h"
#include "game/GameElements/PopUps/PopUpCHAT.h"
#include "game/GameElements/PopUps/PopUpCard.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/PopUps/PopUpSECONDCHANCE.h"
#include "game/GameElements/PopUps/PopUpUNLOCKED.h"

namespace game {
namespace {

constexpr LevelPlan FINALE{.levelNum = 10, .cantCels = 1};

// Shortcuts to the end's card and the ways to reach and leave it. They act on the level that is
// current at the call, so they work again after each start.
struct PopUpsTest : OverlayTest {
  [[nodiscard]] PopUpEND& end() const { return *level().popUpEnd; }
  [[nodiscard]] bool jinglePlays() const { return session.app().sound.soundIsPlaying("powerup_unlocked"); }
  void tapAnywhere() { session.tap({640, 100}); }

  // Ends the level directly, without playing to a win or loss. The state is set first, then the
  // card is built from the result, then it is shown.
  void finish(bool won) {
    level().state = won ? LevelState::win : LevelState::lose;
    end().init(won);
    level().showEndPopUp();
  }
  // Taps through the slide and the celebration.
  void awaitCard() {
    // The limit of 200 taps keeps a card that never comes to rest from hanging the test; the
    // checks that follow would fail instead.
    for (int tries = 0; tries < 200 && !end().showing; ++tries) tapAnywhere();
  }
  // The extra frame lets the change of screen happen before a test reads the screen's name.
  void leaveBy(std::string_view button) {
    session.tapButton(button);
    session.frames(1);
  }
};

TEST_F(PopUpsTest, ALineWaitsBeforeItTakesATapAndASecondDialogueGoesOnFromTheFirst) {
  int finished = 0;
  start().say({"electronic_1_01", "electronic_1_05"}, [&] { ++finished; });
  EXPECT_FALSE(hud().touchable);
  session.frames(30);
  tapAnywhere();
  // The tap after 30 frames came too early, so the first line is still up. The one 10 frames later
  // is taken, and the second line then needs 23 frames before it awaits its own.
  EXPECT_THAT(texts(), Contains(getTrad("chat_electronic_1_01")));
  session.frames(10);
  tapAnywhere();
  EXPECT_EQ(framesUntil([&] { return level().chatAwaitsTap(); }), 23);
  EXPECT_THAT(pictures("dede_"), ElementsAre("dede_thinking"));
  session.push(PadControl::START);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(hud().touchable);

  level().say({"electronic_1_08"});
  session.frames(60);
  EXPECT_THAT(texts(), Contains(getTrad("chat_electronic_1_08"))) << "the first one's fade hid it";
  EXPECT_TRUE(level().chatText->isRunning());
}

TEST_F(PopUpsTest, DedesPopsGoOnFromLevelToLevelTrevorsStartAgainInEachAndHardcoreSaysNothing) {
  // Gives the pops heard over one dialogue in a fresh level. The sounds of the start are thrown
  // away first, and each line's are collected once it awaits its tap, before START moves on to the
  // next.
  const auto popsOf = [&](const std::vector<std::string>& lines) {
    start();
    session.takeSounds();
    level().say(lines);
    std::vector<std::string> pops;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      session.until([&] { return level().chatAwaitsTap(); });
      for (const std::string& sound : session.takeSounds()) {
        if (sound.starts_with("chat_pop")) pops.push_back(sound);
      }
      session.push(PadControl::START);
    }
    return pops;
  };
  EXPECT_THAT(popsOf({"tetris_10_04", "tetris_1_01", "tetris_1_02"}),
              ElementsAre("chat_pop_trevor_1", "chat_pop_1", "chat_pop_2"));
  // Dede's count stood at 2 after the first level, so it goes on with 3 and then comes round to 1.
  // Trevor's begins at 1 again and reaches 2 within this level.
  EXPECT_THAT(popsOf({"tetris_10_06", "tetris_1_03", "tetris_10_04", "tetris_1_01"}),
              ElementsAre("chat_pop_trevor_1", "chat_pop_3", "chat_pop_trevor_2", "chat_pop_1"));

  data().difficulty = Difficulty::hardcore;
  int finished = 0;
  start().say({"tetris_1_01"}, [&] { ++finished; });
  // No frame has run yet: with nothing to say, the callback is called within say itself, so
  // whatever waits on the dialogue still goes on.
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(hud().touchable);
  session.frames(60);
  EXPECT_THAT(texts(), Not(Contains(getTrad("chat_tetris_1_01"))));
}

TEST_F(PopUpsTest, ThePauseCardChangesAndSavesTheSettings) {
  data().controlScale = 0;
  start().pause(0s);
  for (const char* button : {"btn_controls_2", "btn_sound_on", "btn_music_on"}) session.tapButton(button);
  // The size goes round: eight presses from 0 end at 1, which the card shows as 2.
  for (int press = 0; press < 8; ++press) session.tapButton("btn_scale");
  EXPECT_THAT(buttons(), IsSupersetOf({"btn_controls_1", "btn_sound_off", "btn_music_off"}));
  EXPECT_THAT(texts(), Contains("2"));

  session.tapButton("btn_play");
  // With the second layout the left of the screen shoots, where the first would steer. This shows
  // that the new layout is in force as soon as play resumes.
  session.down(0, pixelOf({10, 250}));
  EXPECT_TRUE(session.app().input.isOn(Action::shoot));

  // Starting again reads the settings back from the save, so values held only in memory would not
  // pass.
  session.restart();
  QuickStart::startUp();
  EXPECT_EQ(data().controlSelected, 2);
  EXPECT_EQ(data().controlScale, 1);
  EXPECT_EQ(data().soundVolume + data().musicVolume, 0);
}

TEST_F(PopUpsTest, LeavingTheAppShowsThePauseCardAtOnceUnlessADialogueIsUp) {
  start();
  session.background();
  session.foreground();
  EXPECT_TRUE(level().gamePaused) << "it waits for the player";
  const std::vector<const PopUpCard*> cards = session.app().stage.findVisible<PopUpCard>();
  ASSERT_THAT(cards, testing::SizeIs(1));
  // No frame has been stepped since the return, so full opacity and size mean that the card
  // skipped its entrance.
  EXPECT_EQ(cards[0]->alpha, 1);
  EXPECT_EQ(cards[0]->scaleX, 1);
  session.tapButton("btn_play");
  EXPECT_FALSE(level().gamePaused);

  level().say({"tetris_1_01"});
  session.background();
  session.foreground();
  EXPECT_FALSE(level().gamePaused);
}

// Come to rest, a card is drawn from one picture with the level under it until play resumes; a pause left
// before its card has come to rest holds nothing after.
TEST_F(PopUpsTest, ACardComeToRestIsHeldStillWithTheLevelUntilPlayResumes) {
  // A held card's layer sits under a sprite of its own instead of directly under the level's view.
  // The parent is compared first, so that stillness of the view itself does not count as a held
  // card.
  const auto cardHeld = [&] {
    const Sprite* popUps = level().layer(Constants::POPUP_Z).parent();
    return popUps != &level().view() && popUps->heldStill();
  };
  start().pause(1s);
  session.frames(30);
  EXPECT_FALSE(cardHeld()) << "on its way";
  session.frames(40);
  EXPECT_TRUE(cardHeld());
  session.tapButton("btn_play");
  EXPECT_FALSE(cardHeld());
  // The layers of play must be released along with the card, or the level would resume behind a
  // frozen picture.
  EXPECT_FALSE(level().layer(0).parent()->heldStill());

  level().pause(1s);
  session.frames(30);
  level().unpause();
  // These 60 frames carry past the moment when the abandoned card would have come to rest, 70
  // frames after its pause at the latest. A hold left pending would show up here.
  session.frames(60);
  EXPECT_FALSE(cardHeld());
  EXPECT_FALSE(level().layer(0).parent()->heldStill());

  finish(false);
  awaitCard();
  EXPECT_TRUE(cardHeld());

  // Nor does a card left just before the level ends: the end's card is held once it has come to rest itself.
  const auto endHeldAtItsRest = [&] {
    session.frames(54);
    EXPECT_FALSE(cardHeld()) << "the end's card on its way";
    session.frames(20);
    EXPECT_TRUE(cardHeld());
  };
  start().pause(1s);
  session.frames(12);
  level().unpause();
  finish(false);
  endHeldAtItsRest();
  // So with a second chance declined at once.
  start().currentLevelData.secondsSurvived = 60;
  level().currentLevelData.setHealth(0, -1);
  session.until([&] { return level().offersSecondChanceNow(); });
  session.frames(12);
  level().popUpSecondChance->decline();
  endHeldAtItsRest();
}

TEST_F(PopUpsTest, OnlyThePlayerWhoPausedResumes) {
  start({.players = 2}).pause(1s, 1);
  // Player 1 paused, so player 0's key changes nothing and player 1's back key resumes.
  level().pressEnterWithKeyboard(0, true);
  EXPECT_TRUE(level().gamePaused);
  level().pressBackWithKeyboard(1);
  EXPECT_FALSE(level().gamePaused);
}

TEST_F(PopUpsTest, ThePauseCardOffersTheMenuUntilTheTutorialIsWon) {
  start({.world = World::Electronic}).pause(0s);
  leaveBy("btn_menu");
  EXPECT_EQ(session.screenName(), "LoaderMenuState");

  // This saved flag decides which way out the card offers: the menu before it is set, level
  // selection after.
  data().levelSelectionUnlocked = true;
  start({.world = World::Electronic}).pause(0s);
  leaveBy("btn_level_select");
  EXPECT_EQ(session.screenName(), "LoaderUniverseState");
}

TEST_F(PopUpsTest, LevelSelectionFromAReplayedFinaleOpensTheWorldBeingPlayed) {
  for (const bool paused : {true, false}) {
    start({.plan = FINALE});
    finish(true);
    // Winning world 1's last level points the selection at world 2. Leaving the replay, by pause
    // or by loss, has to bring it back to 1.
    EXPECT_EQ(data().worldToDisplay, 2);

    start({.plan = FINALE});
    if (paused) {
      level().pause(0s);
    } else {
      finish(false);
      awaitCard();
    }
    leaveBy("btn_level_select");
    EXPECT_EQ(data().worldToDisplay, 1);
  }
}

// By touch, or with the keys that confirm elsewhere and the back key, for a player without a touch screen.
TEST_F(PopUpsTest, TheSecondChanceRevivesOrEndsTheLevel) {
  using enum platform::PadControl;
  // The answers are stored as functions because each has to act on a level that does not exist
  // until its turn in the loop.
  const struct {
    std::function<void()> answer;
    bool revives;
  } cases[] = {
      {[&] { session.tapButton("btn_play"); }, true}, {[&] { session.tapButton("btn_decline"); }, false},
      {[&] { session.push(BUTTON_BOTTOM); }, true},   {[&] { session.push(START); }, true},
      {[&] { session.push(BUTTON_RIGHT); }, false},
  };
  for (const auto& [answer, revives] : cases) {
    start().currentLevelData.secondsSurvived = 60;
    level().currentLevelData.setHealth(0, -1);
    // Lets the offer come in fully before it is answered. The sounds so far are then dropped, so
    // that the click found later belongs to the answer.
    session.frames(200);
    ASSERT_TRUE(level().offersSecondChanceNow());
    session.takeSounds();
    answer();
    session.frames(200);
    EXPECT_THAT(session.takeSounds(), Contains("button_click1"));
    if (revives) {
      EXPECT_EQ(hearts(), 1);
      EXPECT_THAT(buttons(), IsEmpty());
    } else {
      EXPECT_THAT(buttons(), ElementsAre("btn_level_select", "btn_replay"));
    }
  }
}

TEST_F(PopUpsTest, TheResultCardOffersTheWaysOnThatFitTheLevel) {
  using enum World;
  // The buttons are listed from left to right, as they are compared in order. The leftmost is then
  // pressed, and the last field names the screen it opens.
  const struct {
    World world;
    int number;
    bool won;
    std::vector<std::string> buttons;
    std::string firstLeadsTo;
  } cases[] = {
      {Tetris, 10, true, {"btn_level_select", "btn_play", "btn_replay"}, "LoaderUniverseState"},
      {Tetris, 3, false, {"btn_level_select", "btn_replay"}, "LoaderUniverseState"},
      {Electronic, 1, true, {"btn_play"}, "LoaderUniverseState"},
      {Boss, 1, true, {"btn_play", "btn_replay"}, "LoaderMenuState"},
      {Survival, 0, false, {"btn_menu", "btn_replay"}, "LoaderMenuState"},
  };
  for (const auto& ending : cases) {
    SCOPED_TRACE(toText(ending.world));
    start({.world = ending.world, .plan = {.levelNum = ending.number, .cantCels = 1}});
    finish(ending.won);
    awaitCard();
    EXPECT_EQ(buttons(), ending.buttons);
    leaveBy(ending.buttons.front());
    EXPECT_EQ(session.screenName(), ending.firstLeadsTo);
  }
}

// The end's card springs in from half its size some seconds after the step that wins the level, its texts
// drawn at their own sizes in its first frame, at the few sizes that serve while its scale changes, then at
// their own again once it rests. Their glyphs at all of those are asked as the card is built, and the time
// between frames rasterises them meanwhile: none is left to the frames of the card and of the sign beside it,
// though those follow one another with no time between them, as where the loop is behind.
TEST_F(PopUpsTest, TheEndCardsGlyphsAreRasterisedBeforeItsFramesDrawThem) {
  for (const bool withSign : {false, true}) {
    SCOPED_TRACE(withSign);
    if (withSign) {
      // A power-up that is owned and coins enough to upgrade it are what bring up the sign beside
      // the card.
      data().unlockPowerUp(PowerUpId::wpMini);
      data().increaseCoins(1000);
    }
    start();
    // A frame, and what it rasterised, then the time until the next, if any.
    const auto glyphsInFrame = [&](std::chrono::milliseconds between) {
      engine::Renderer* renderer = engine::Renderer::current();
      // Before the first render there may be no renderer, so its glyphs count as none. The growth
      // of the cache over a render is the number rasterised in that frame.
      const int before = renderer ? renderer->glyphs().size() : 0;
      const int rasterised = session.app().render().glyphs().size() - before;
      session.machine.endFrame();
      // Idle time is what rasterises glyphs ahead of need. Given a zero wait, the deadline has
      // passed by the time it is looked at, which leaves no time for that.
      session.app().idle(std::chrono::steady_clock::now() + between);
      session.frames(1);
      return rasterised;
    };
    constexpr std::chrono::milliseconds IDLE{20};
    // Draws the level's own glyphs first, so that they are out of the way before the card's are
    // counted.
    glyphsInFrame(IDLE);
    level().win();
    ASSERT_FALSE(end().visible);
    while (!end().visible) glyphsInFrame(IDLE);
    int inFrames = 0;
    // Counts at least 30 frames, and goes on until the card has come to rest, so the change of
    // sizes on the way and the final one are both covered.
    for (int frame = 0; frame < 30 || !end().showing; ++frame) inFrames += glyphsInFrame({});
    EXPECT_EQ(inFrames, 0);
    EXPECT_THAT(texts(), Contains(getTrad(end().result().titleKey)));
    EXPECT_EQ(std::ranges::count(buttons(), "enough_coins_icon"), withSign ? 1 : 0);
  }
}

TEST_F(PopUpsTest, ANewPowerUpIsCelebratedBeforeTheCardWhoseButtonsWaitForIt) {
  start({.plan = FINALE});
  finish(true);
  session.frames(80);
  session.push(PadControl::START);
  // The first press leads from the slide to the celebration of the prize, and the second, below,
  // ends it along with its jingle.
  EXPECT_THAT(pictures("power_up_"), ElementsAre("power_up_freeze"));
  EXPECT_TRUE(jinglePlays());

  session.frames(10);
  session.push(PadControl::START);
  EXPECT_FALSE(jinglePlays());
  session.frames(70);
  // The button can be found on screen by now, but pressing it must not replay the level yet: 50
  // frames later the card is still there, with its three stars sounded.
  leaveBy("btn_replay");
  session.frames(50);
  EXPECT_TRUE(end().showing);
  EXPECT_THAT(session.takeSounds(), IsSupersetOf({"end_stars_1", "end_stars_2", "end_stars_3"}));
}

TEST_F(PopUpsTest, TheSurvivalCardShowsANewRecordAsItsOwnBestAndASignForAnUpgrade) {
  data().unlockPowerUp(PowerUpId::wpMini);
  data().increaseCoins(1000);
  start({.world = World::Survival}).currentLevelData.secondsSurvived = 60;
  finish(false);
  session.frames(100);
  // The run of 60 seconds is itself the record, so the same time appears twice, in two formats.
  EXPECT_THAT(texts(), IsSupersetOf({"1:00", "MINUTES", "BEST: 01:00"}));
  leaveBy("enough_coins_icon");
  EXPECT_EQ(session.screenName(), "LoaderPowerUpsState");
}

TEST_F(PopUpsTest, InitialsEnterTheRunIntoTheLocalRanking) {
  // Play is held so that the seconds set below stay as they are until the initials are entered.
  start({.world = World::Survival}).paralyze();
  level().currentLevelData.secondsSurvived = 42;
  hud().touchable = false;
  end().askForInitials();
  session.frames(70);
  using enum platform::PadControl;
  // From A, down wraps to Z and START moves to the second letter. Two ups make it C, right moves
  // to the third, and the button turns that one to B. START on the last letter enters the name.
  for (const PadControl control : {DPAD_DOWN, START, DPAD_UP, DPAD_UP, DPAD_RIGHT}) session.push(control);
  session.tapButton("btn_letter_next");
  session.push(START);
  ASSERT_THAT(data().scoresArray(), testing::SizeIs(1));
  EXPECT_EQ(data().scoresArray()[0].name, "ZCB");
  EXPECT_EQ(data().scoresArray()[0].seconds, 42);
}

TEST_F(PopUpsTest, ASpecialItemIsGrantedAtOnceAndHoldsPlayUntilItsCardIsClosed) {
  start().unlockSpecial(Drop::charge2Unlocked, {});
  EXPECT_TRUE(data().charge2Unlocked);
  session.frames(80);
  tapAnywhere();
  // Texts and pictures are numbered from 0, so the second charge has the number 1. A single tap
  // has not closed the card, and play is still held.
  EXPECT_THAT(texts(), Contains(getTrad("unlocked_title_charge1")));
  EXPECT_TRUE(level().gameParalyzed);
  session.frames(10);
  tapAnywhere();
  EXPECT_FALSE(level().gameParalyzed);
  EXPECT_FALSE(jinglePlays());
  EXPECT_THAT(pictures("charge_"), ElementsAre("charge_icon_1"));

  level().unlockSpecial(Drop::chestFound, {200, 200});
  // The coins are in the saved data at once, but the HUD keeps its old count while the card is up
  // and shows 00400 after it closes.
  EXPECT_EQ(data().coins(), 400);
  session.until([&] { return hud().popUpUnlocked->showing; });
  EXPECT_THAT(texts(), Not(Contains("00400")));
  session.push(PadControl::BUTTON_BOTTOM);
  session.frames(60);
  EXPECT_THAT(texts(), Contains("00400"));
}

}  // namespace
}  // namespace game
