/*
 * Works the computer version's menu and its option pages by keys, taps and drags, and checks both
 * what the pages show and what reaches the saved data. The fixture opens a menu with the desktop
 * pages built, finds things by their translated text and counts sounds. A change of language or
 * resolution builds a new menu, so menu and settings look up the present one at each call, and a
 * reference kept across such a change would be stale. The parameterised tests at the end repeat
 * the layout checks for several languages and window sizes.
 */
#include <gmock/gmock.h>

#include "engine/display/Button.h"
#include "engine/display/TextField.h"
#include "game/General/Lang.h"
#include "game/General/Traduction.h"
#include "game/General/VolumeBar.h"
#include "game/Main.h"
#include "game/States/MenuPopUps/PopUpCONTROLS.h"
#include "game/States/MenuPopUps/PopUpMODE.h"
#include "game/States/MenuPopUps/PopUpRESOLUTION.h"
#include "game/States/MenuPopUps/PopUpSETTINGS.h"
#include "game/States/NavigationStates/MenuFixture.h"
#include "game/States/NavigationStates/MenuState.h"

namespace game {
namespace {

using namespace testing;
using Traduction::getTrad;

// The main menu of the computer version, with its option pages.
class DesktopPagesTest : public MenuFixture {
 protected:
  using MenuFixture::MenuFixture;
  static constexpr int SPRING_FRAMES = 60;  // A page springs open.

  // Sets the built flag whatever the caller passes, so that a test can vary the other fields
  // without losing the pages.
  MenuState& openMenu(DesktopPages pages = {}) {
    pages.built = true;
    open(ScreenId::MenuState, {.desktop = pages});
    return menu();
  }
  [[nodiscard]] MenuState& menu() const { return session.screen<MenuState>(); }
  [[nodiscard]] PopUpSETTINGS& settings() const { return *menu().popUpSettings; }

  // A tap on whatever shows this text: a row of a page, or a text that takes touches.
  void tapText(const std::string& text) {
    // The page is still moving while it springs open; the place of a row is good for a tap once it
    // rests.
    session.frames(SPRING_FRAMES);
    const Stage& stage = session.app().stage;
    // Buttons are searched before bare texts, and the first match is tapped in its middle, found
    // in its own coordinates and then carried to the stage.
    for (const Button* button : stage.findVisible<Button>()) {
      if (button->label.text == text) return tapAt(button->localToGlobal(button->localBounds().center()));
    }
    for (const TextField* field : stage.findVisible<TextField>()) {
      if (field->text == text) return tapAt(field->localToGlobal(field->localBounds().center()));
    }
    // Reached when neither search has returned; the test is marked as failed but runs on.
    ADD_FAILURE() << "nothing shows " << text;
  }
  [[nodiscard]] bool showsText(const std::string& text) const { return Utils::isInArray(texts(), text); }
  // Reading empties the record, so a second call counts just what came after the first.
  [[nodiscard]] int played(std::string_view sound) { return std::ranges::count(session.takeSounds(), sound); }
};

TEST_F(DesktopPagesTest, TheVolumeBarStepsFromTheSavedVolume) {
  QuickStart::loadMenuAssets();
  // Volume and expected step. A volume between two steps takes the lower one, as 0.46 falls to 4
  // while 0.5 is 5; 0 is the empty bar, and a negative volume shows as full.
  const std::pair<double, int> steps[] = {{1, 6}, {0.5, 5}, {0.46, 4}, {0.05, 1}, {0, 0}, {-1, 6}};
  for (const auto& [volume, step] : steps) EXPECT_EQ(VolumeBar("sound", volume).barLevel(), step) << volume;

  VolumeBar top("music", 1);
  top.volumeUp();
  EXPECT_EQ(top.barLevel(), 6);
  EXPECT_EQ(played("menu_select"), 1) << "even at the end of the bar";
  // Three steps down from 6 end on 3, whose volume is 0.2.
  for (int step = 0; step < 3; ++step) top.volumeDn();
  EXPECT_DOUBLE_EQ(data().musicVolume, 0.2);
}

TEST_F(DesktopPagesTest, DraggingAlongTheVolumeBarFollowsTheFinger) {
  data().soundVolume = 0.05;
  openMenu();
  menu().showPopUpSettings();
  session.frames(SPRING_FRAMES);
  VolumeBar& bar = *settings().barSound;
  // The distance between neighbouring bars, measured so that the touches below follow the layout
  // instead of fixed pixels.
  const double pitch = bar.getChildAt(2).x - bar.getChildAt(1).x;  // The backing, then the seven bars.
  const double middle = bar.getChildAt(1).localBounds().center().y;
  // Touches are given in window pixels, so a point on the bar goes first to the stage and then to
  // the window.
  const auto at = [&](Vec2 local) { return session.app().stage.toWindow(bar.localToGlobal(local)); };
  // One unit past twice the pitch is just within the bar of step 2.
  session.down(0, at({(pitch * 2) + 1, middle}));
  EXPECT_EQ(bar.barLevel(), 2);
  session.move(0, at({(pitch * 5) + 1, middle}));
  EXPECT_EQ(bar.barLevel(), 5);
  EXPECT_DOUBLE_EQ(data().soundVolume, 0.5);
  // The same finger leaves the bars to the left, then comes back two units above them; neither
  // place may set a step, though the second is level with step 3.
  session.move(0, at({-10, middle}));
  session.move(0, at({(pitch * 3) + 1, -2}));
  EXPECT_EQ(bar.barLevel(), 5) << "the backing beside and above the bars keeps the step";
  session.up(0);
  EXPECT_EQ(bar.barLevel(), 5);
  // The keys and buttons of the bar sound at each step, whereas a drag would sound all along its
  // way.
  EXPECT_EQ(played("menu_select"), 0) << "a touch is silent";
}

TEST_F(DesktopPagesTest, TheKeysChangeTheEffectsVolumeUntilTheReturnRowIsChosen) {
  data().soundVolume = 0.46;
  openMenu();
  menu().showPopUpSettings();
  // The saved 0.46 shows as step 4, so the key to the right below brings it to step 5, which is
  // 0.5.
  EXPECT_EQ(settings().barSound->barLevel(), 4);
  confirm();
  EXPECT_TRUE(settings().showing()) << "enter does nothing on a volume row";
  push(Pad::DPAD_RIGHT);
  EXPECT_DOUBLE_EQ(data().soundVolume, 0.5);
  // The two presses down do nothing and the two to the left go from step 5 to 3, so the effects
  // end at 0.2 and the music keeps its 1.
  for (const Pad key : {Pad::DPAD_DOWN, Pad::DPAD_DOWN, Pad::DPAD_LEFT, Pad::DPAD_LEFT}) push(key);
  EXPECT_DOUBLE_EQ(data().soundVolume, 0.2) << "up and down never move the selection";
  EXPECT_DOUBLE_EQ(data().musicVolume, 1);

  tapText(getTrad("return"));
  EXPECT_FALSE(settings().showing());
}

TEST_F(DesktopPagesTest, TheToggleRowsFlipEitherWayAndTheLanguageRowReopensThePage) {
  openMenu();
  // Opens the page with the graphics row already chosen, since the up and down keys don't move the
  // choice.
  settings().show(0s, PopUpSETTINGS::graphics);
  const bool before = data().graphicsHigh;
  push(Pad::DPAD_LEFT);
  EXPECT_NE(data().graphicsHigh, before);
  push(Pad::DPAD_RIGHT);
  EXPECT_EQ(data().graphicsHigh, before);
  // The row's text includes its present value, so the text to look for is put together from the
  // saved setting.
  tapText(fmt::format("{}: {}", getTrad("screen_shakes"), getTrad(data().screenShakesOn ? "on" : "off")));
  EXPECT_FALSE(data().screenShakesOn);
  EXPECT_TRUE(showsText(fmt::format("{}: {}", getTrad("screen_shakes"), getTrad("off"))));

  settings().hide();
  settings().show(0s, PopUpSETTINGS::lang);
  // English is the first language and Chinese the last, so a step to the left wraps round.
  push(Pad::DPAD_LEFT);
  // The change of language replaces the menu, which has to fly in before it is looked at.
  session.frames(FLY_IN_FRAMES);
  EXPECT_EQ(Lang::getInstance().currentLang(), Language::zh);
  // A fatal check, since the rest of the test presses keys on this page.
  ASSERT_TRUE(settings().showing()) << "a new menu, in the new language";
  EXPECT_EQ(settings().selectedOption(), PopUpSETTINGS::lang);
  push(Pad::DPAD_RIGHT);
  session.frames(FLY_IN_FRAMES);
  EXPECT_EQ(Lang::getInstance().currentLang(), Language::en);
}

TEST_F(DesktopPagesTest, TheCreditsAndTheClearingOfTheProgressLeaveThePageBehind) {
  data().increaseCoins(500, false);
  // Gives the clearing something to remove, while the coins above are what it must leave.
  data().setLevelStars(World::Tetris, 1, 2, false);
  openMenu();
  menu().showPopUpSettings();
  tapText(getTrad("clear_data"));
  EXPECT_TRUE(showsText(getTrad("popup_reset_data")));
  // Accepts the question that the row has opened; the tap on the row by itself clears nothing.
  push(Pad::START);
  session.frames(FLY_IN_FRAMES);
  EXPECT_FALSE(settings().showing());
  EXPECT_EQ(data().getLevelStars(World::Tetris, 1), 0);
  EXPECT_EQ(data().coins(), 500) << "coins are not progress";

  menu().showPopUpSettings();
  tapText(getTrad("credits"));
  session.frames(1);
  EXPECT_EQ(session.screenName(), "CreditsState");
}

TEST_F(DesktopPagesTest, TheControlsShowTheKeyMapAndRestoreItsDefaults) {
  // Arguments are player, slot and key, with players counted from 0. Key 39 was in player 0's slot
  // 1, which the change leaves empty and the page shows as dashes.
  data().changeKey(1, 0, 39);  // Player 2's left takes player 1's right arrow.
  openMenu();
  menu().showPopUpSettings();
  tapText(getTrad("keyboard"));
  const PopUpCONTROLS& controls = *menu().popUpControls;
  ASSERT_TRUE(controls.showing());
  EXPECT_THAT(texts(), IsSupersetOf({"LEFT", "RIGHT", "---", ".", "1"}));
  EXPECT_EQ(std::ranges::count(texts(), "---"), 1) << "one key never serves two slots";

  tapText(getTrad("default"));
  EXPECT_TRUE(controls.showing());
  EXPECT_THAT(texts(), Not(Contains("---")));
  // The defaults are read after a restart, which shows that they were saved and not merely
  // displayed.
  session.restart();
  QuickStart::startUp();
  // Key 39 is back with the first player, and 65 with the second.
  EXPECT_EQ(data().getKey(0, 1), 39);
  EXPECT_EQ(data().getKey(1, 0), 65);

  openMenu();
  menu().showPopUpSettings();
  // The restart has replaced the menu, so the page is fetched again and not through the earlier
  // reference.
  menu().showPopUpControls();
  session.takeSounds();
  confirm();
  EXPECT_FALSE(menu().popUpControls->showing());
  // One sound, although the settings page lies open beneath: the key must reach the upper page
  // alone.
  EXPECT_EQ(played("button_accept"), 1);
  EXPECT_TRUE(settings().showing());
}

// As their caps say them, in the player's words, and each within its cap.
TEST_F(DesktopPagesTest, TheControlsShowEachKeyAsItsCapSaysIt) {
  const std::pair<int, int> worded[] = {{6, 32}, {7, 20}, {8, 34}, {9, 46}, {10, 97}};  // Slot and key.
  // Bound once, before the loop, as the key map doesn't change with the language.
  for (const auto& [slot, code] : worded) data().changeKey(0, slot, code);
  for (const Language language : allOf<Language>()) {
    Lang::getInstance().setCurrentLang(toText(language));
    // The texts are made with the menu, so each language needs a new one.
    openMenu();
    menu().showPopUpSettings();
    menu().showPopUpControls();
    session.frames(SPRING_FRAMES);
    // Translated caps, the last of them a translated word with the digit added. Letters and
    // digits, checked after, are the same in all languages.
    const std::vector<std::string> words{getTrad("key_left"),         getTrad("key_up"),
                                         getTrad("key_space"),        getTrad("key_caps_lock"),
                                         getTrad("key_page_down"),    getTrad("key_delete"),
                                         getTrad("key_numpad") + " 1"};
    EXPECT_THAT(texts(), IsSupersetOf(words)) << toText(language);
    EXPECT_THAT(texts(), IsSupersetOf({"Z", "X", "A", "W", "1"}));
    // Internal key names, which must not leak onto the page in any language.
    for (const char* raw : {"PERIOD", "MINUS", "NUMBER_1", "NUMPAD_1", "PAGE_DOWN", "CAPS_LOCK"}) {
      EXPECT_THAT(texts(), Not(Contains(raw))) << toText(language);
    }
    for (const TextField* field : session.app().stage.findVisible<TextField>()) {
      EXPECT_FALSE(field->overflows()) << field->text << " in " << toText(language);
    }
  }
}

TEST_F(DesktopPagesTest, AResolutionIsSavedAndAppliedAndTheChooserStaysOpen) {
  openMenu();
  menu().showPopUpSettings();
  // The row shows the resolution in use, so this text also checks that the test begins at 1280 by
  // 720.
  tapText(fmt::format("{}: 1280 X 720", getTrad("resolution")));
  ASSERT_TRUE(menu().popUpResolution->showing());
  tapText("1024 X 768");
  session.frames(FLY_IN_FRAMES);
  // Saved in lower case without spaces, unlike the text on the page.
  EXPECT_EQ(data().screenResolution.get(), "1024x768");
  // The saved value isn't enough: the window itself must have been resized.
  EXPECT_EQ(session.machine.windowSize, (platform::ScreenSize{1024, 768}));
  // Resizing builds a new menu, which has to reopen both pages with the same rows chosen.
  EXPECT_TRUE(menu().popUpResolution->showing());
  EXPECT_EQ(settings().selectedOption(), PopUpSETTINGS::res);
  EXPECT_EQ(menu().popUpResolution->selectedOption(), 1);

  tapText(getTrad("default"));
  session.frames(FLY_IN_FRAMES);
  EXPECT_EQ(data().screenResolution.get(), "1280x720");
  tapText(getTrad("ok"));
  EXPECT_FALSE(menu().popUpResolution->showing());
  EXPECT_TRUE(settings().showing());
}

TEST_F(DesktopPagesTest, TheModeChooserSetsTheHeroesBeforeTheDifficulty) {
  std::vector<std::string> heard;
  // The page owns the callbacks put on it, so they go when it does; a newly opened menu therefore
  // needs listening to again.
  const auto listen = [&](PopUpMODE& mode) {
    mode.onHide.add(mode, [&] { heard.emplace_back("hide"); });
    mode.onSelected.add(mode, [&](int index) { heard.push_back(fmt::format("selected {}", index)); });
  };
  data().survivalModeUnlocked = true;
  openMenu();
  listen(*menu().popUpModeSurv);
  // A static that outlives a menu, left at 2 here to show that the survival button puts it back to
  // 1.
  Main::cantPlayers = 2;
  tap("btn_survival");
  EXPECT_EQ(Main::cantPlayers, 1) << "a closed co-op forces one hero";
  // The locked button is tapped and the chooser stays, since there is nothing to go on to.
  tap("mode_story_coop_locked");
  EXPECT_TRUE(menu().popUpModeSurv->showing());

  openMenu();
  listen(*menu().popUpMode);
  session.tapButton("btn_play");
  // Tapped right after opening, within the time in which the chooser ignores taps, so neither
  // callback may be heard.
  session.tapButton("mode_story_coop");
  EXPECT_TRUE(menu().popUpMode->showing()) << "the chooser takes no taps in its first 0.4 s";
  EXPECT_THAT(heard, IsEmpty());
  session.frames(GUARD_FRAMES);
  tap("mode_story_coop");
  // The page tells that it hides before it tells the choice, and each once, although the button
  // was tapped twice.
  EXPECT_THAT(heard, ElementsAre("hide", "selected 1"));
  EXPECT_EQ(Main::cantPlayers, 2);
  // The number of heroes is already set at this point; the difficulty is what starts the journey.
  tap("screen_difficult_easy_on");
  session.frames(1);
  EXPECT_EQ(session.screenName(), "UniverseState");

  // With co-op open, the same route through the survival button leads to its loader.
  data().survivalCoopModeUnlocked = true;
  openMenu();
  tap("btn_survival");
  tap("mode_story_coop");
  tap("screen_difficult_normal_on");
  session.frames(1);
  EXPECT_EQ(session.screenName(), "LoaderSurvivalGameState");
}

class DesktopLayoutTest : public DesktopPagesTest, public WithParamInterface<platform::ScreenSize> {
 protected:
  // Hands the window size on to the menu fixture, so that the inherited helpers work at each size.
  DesktopLayoutTest() : DesktopPagesTest({.size = GetParam()}) {}

  void expectTextsFitTheirBoxes() {
    const Stage& stage = session.app().stage;
    for (const TextField* field : stage.findVisible<TextField>()) {
      if (field->text.empty()) continue;
      // Turned into stage coordinates, as the visible area is, so that scaled or nested fields are
      // measured where they appear.
      const Rect letters = field->globalTransform().apply(field->textBounds());
      // One unit of tolerance for the measured width of the letters; the width is compared in the
      // field's own coordinates.
      EXPECT_LE(field->textBounds().width, field->box.x + 1) << field->text;
      // A text that is too long may wrap instead of running over, so the width alone wouldn't show
      // it.
      EXPECT_LE(field->numLines(), 1) << field->text;
      EXPECT_GE(letters.y, stage.visibleArea().y) << field->text;
      EXPECT_LE(letters.bottom(), stage.visibleArea().bottom()) << field->text;
    }
  }
};

TEST_P(DesktopLayoutTest, EveryPageFitsInEveryLanguage) {
  for (const Language language : allOf<Language>()) {
    // Set before the menu is opened, because its texts are made then.
    data().setCurrentLang(toText(language));
    for (const auto show : {&MenuState::showPopUpSettings, &MenuState::showPopUpControls,
                            &MenuState::showPopUpResolution, &MenuState::showPopUpMode}) {
      openMenu();
      // The other pages lie over the settings page, while the mode chooser opens straight from the
      // menu.
      if (show != &MenuState::showPopUpMode) menu().showPopUpSettings();
      (menu().*show)();
      // Positions are compared with the visible area, so the pages must have arrived first.
      session.frames(FLY_IN_FRAMES);
      expectTextsFitTheirBoxes();
    }
  }
}

TEST_P(DesktopLayoutTest, EveryScreenFitsInEveryLanguage) {
  // Gives the score screens a record with large numbers to lay out, as an empty table would prove
  // little.
  data().saveArcadeScore("ZED", 4000, 99999);
  for (const Language language : allOf<Language>()) {
    data().setCurrentLang(toText(language));
    for (const ScreenId id : {ScreenId::PowerUpsStatePC, ScreenId::PyjamasStatePC,
                              ScreenId::LeaderboardsState, ScreenId::HighscoreState}) {
      open(id, {.backClass = ScreenId::MenuState});
      expectTextsFitTheirBoxes();
    }
  }
}

// A 4:3 and a 16:9 window, since the visible area differs with the shape and not just the size.
INSTANTIATE_TEST_SUITE_P(Screens, DesktopLayoutTest,
                         Values(platform::ScreenSize{1024, 768}, platform::ScreenSize{1280, 720}));

}  // namespace
}  // namespace game
