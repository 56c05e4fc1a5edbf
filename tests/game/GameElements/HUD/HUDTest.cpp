/*
 * Checks what the HUD shows, mostly by calling it directly on a started level and reading back the
 * names of the visible pictures and the visible texts. Animations are judged after a set number of
 * frames, so the waits between calls matter as much as the calls. Where names are not enough, the
 * tests measure the drawn picture itself: the contrast behind a text, or rows and columns left
 * black. The glitch overlays are driven by hand, without the HUD.
 */
#include <gmock/gmock.h>

#include "drive/Spawn.h"
#include "engine/display/TextField.h"
#include "game/GameElements/HUD/ErrorGlitch.h"
#include "game/GameElements/HUD/FreezeGlitch.h"
#include "game/GameElements/HUD/HUDCombo.h"
#include "game/GameElements/HUD/OverlayTest.h"
#include "game/General/Lang.h"
#include "game/Luminance.h"

namespace game {
namespace {

using HUDTest = OverlayTest;

TEST_F(HUDTest, HeartsEmptyFromTheRightAndTheLastOneWobbles) {
  start();
  EXPECT_THAT(pictures("heart_"), testing::SizeIs(4));

  // There is one heart more than the number given: 2 keeps three hearts, and 0 still keeps one,
  // which wobbles. Only -1 empties the last, so the two calls further down empty it and fill it
  // again.
  for (const int left : {2, 1, 0}) hud().setHealth(0, left, true);
  session.frames(2);
  EXPECT_THAT(pictures("health_icon"), Contains("health_icon0_1"));
  session.frames(80);
  EXPECT_THAT(pictures("heart_"), ElementsAre("heart_tilt", "heart_fx_out", "heart_fx_out", "heart_fx_out"));
  EXPECT_THAT(pictures("health_icon"), ElementsAre("health_icon0_0"));

  hud().setHealth(0, -1, true);
  hud().setHealth(0, 0, false);
  EXPECT_EQ(pictures("heart_").front(), "heart_fx_in");
  session.frames(40);
  EXPECT_EQ(pictures("heart_").front(), "heart_tilt");

  hud().setHealth(0, 1, false);
  session.frames(40);
  EXPECT_THAT(pictures("heart_"), ElementsAre("heart_idle", "heart_idle", "heart_fx_out", "heart_fx_out"));
}

TEST_F(HUDTest, AHurtFlashesTheEdgesOnlyWithHighGraphics) {
  start({.players = 2});
  // Switched after the start and between the two hurts, so the setting has to be read at the
  // moment of each hurt.
  data().graphicsHigh = false;
  hud().setHealth(0, 0, true);
  data().graphicsHigh = true;
  hud().setHealth(1, 0, true);
  // Still the first picture of the flash, as no frame has run since the hurt.
  EXPECT_EQ(pictures("damage_fx"), std::vector<std::string>(4, "damage_fx_1"));
  session.frames(50);
  EXPECT_THAT(pictures("damage_fx"), IsEmpty());
}

TEST_F(HUDTest, TheTopRowNamesTheLevelOrCountsTheTimeSurvived) {
  start({.plan = {.levelNum = 10, .cantCels = 1}});
  hud().setScore(1234567);
  EXPECT_THAT(texts(), IsSupersetOf({"LEVEL X", "1234567"}));

  // Without its data shown, a level is titled with its world's name and has a single endless
  // heart.
  start({.arena = {.showData = false}});
  EXPECT_THAT(texts(), Contains(getTrad("Electronic")));
  EXPECT_THAT(pictures("heart_"), ElementsAre("heart_infinite"));

  start({.world = World::Survival});
  hud().setScore(123);
  hud().setSecondsSurvived(3661);
  // 3661 seconds are 61 * 60 + 1: the minutes run on past 60 without an hour. The score is filled
  // up to five digits, while the seven of 1234567 above are shown whole.
  EXPECT_THAT(texts(), IsSupersetOf({"61:01", "00123"}));
}

// A bright cell behind the level's title and its score, as the top of its bounce takes it: both stay
// readable, by the contrast that text of their sizes needs (large text 3, smaller text 4.5).
TEST_F(HUDTest, TheTitleAndTheScoreStayReadableOverACell) {
  start();
  drive::spawn(level(), "ClonocelulaMayor x=240 y=30");
  // Frozen, the cell stays behind the top row until the picture is taken.
  level().forEachCell([](Clonocelula& cell) { cell.freeze(); });
  session.frames(30);
  const std::pair<std::string, double> lines[] = {{getTrad("level") + " 1", 4.5}, {"00000", 3}};
  for (const auto& [text, needed] : lines) {
    TextField* field = nullptr;
    for (const TextField* seen : session.app().stage.findVisible<TextField>()) {
      if (seen->text == text) field = const_cast<TextField*>(seen);  // To hide it for one picture.
    }
    ASSERT_NE(field, nullptr) << text;
    // The text is hidden for the picture, so that its own letters do not count as background.
    field->visible = false;
    const platform::Bitmap behind = session.picture();
    field->visible = true;

    const Rect letters = field->textBounds();
    // The picture is in window pixels, while the bounds are in the field's own units, so both
    // corners go through the stage.
    const Vec2 from = session.app().stage.toWindow(field->localToGlobal({letters.x, letters.y}));
    const Vec2 to = session.app().stage.toWindow(field->localToGlobal({letters.right(), letters.bottom()}));
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
      for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x, ++count) {
        sum += relativeLuminance(behind.at(x, y));
      }
    }
    // Also keeps the mean below from dividing by zero.
    ASSERT_GT(count, 0);
    const Color color = field->format.color;
    const platform::Rgba ink{static_cast<std::uint8_t>(redOf(color)),
                             static_cast<std::uint8_t>(greenOf(color)),
                             static_cast<std::uint8_t>(blueOf(color)), 255};
    // The ink is compared with the mean luminance of the whole box behind the letters, so a small
    // bright spot weighs only by its share of the area.
    EXPECT_GE(contrastRatio(relativeLuminance(ink), sum / count), needed) << text;
  }
}

// Whatever the language, the tutorial's long name, a long score and the Survival clock lie on the plate,
// clear of its round ends.
TEST_F(HUDTest, TheTopRowLiesOnItsPlateInEveryLanguage) {
  constexpr double END_ROOM = 6;
  for (const Language language : allOf<Language>()) {
    Lang::getInstance().setCurrentLang(toText(language));
    for (const bool tutorial : {true, false}) {
      // Started anew after the language is set, so that the top row is built in that language.
      start({.arena = {.showData = !tutorial}});
      hud().setScore(tutorial ? 0 : 1234567);
      const Image* shade = nullptr;
      for (const Image* image : session.app().stage.findVisible<Image>()) {
        if (image->texture.name() == "hud_top_shade") shade = image;
      }
      ASSERT_NE(shade, nullptr);
      // The plate and the texts are compared in the HUD's own coordinates.
      const Rect plate = shade->bounds(hud());
      for (const TextField* field : session.app().stage.findVisible<TextField>()) {
        const Rect box = field->bounds(hud());
        const Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
        // The middle decides whether a text belongs to the plate. Asking for the whole box to be
        // inside would skip the very texts that stick out.
        if (!plate.contains(middle) || field->text.empty()) continue;
        const Rect letters = field->textBounds();
        // Measured at the letters, as the field's box can be wider than its text.
        const double left = hud().globalToLocal(field->localToGlobal({letters.x, 0})).x;
        const double right = hud().globalToLocal(field->localToGlobal({letters.right(), 0})).x;
        EXPECT_GE(left, plate.x + END_ROOM) << field->text << " in " << toText(language);
        EXPECT_LE(right, plate.right() - END_ROOM) << field->text << " in " << toText(language);
      }
    }
  }
  // The language is shared by the whole program, so the tests that follow would otherwise run in
  // the last one of the list.
  Lang::getInstance().setCurrentLang("en");
}

TEST_F(HUDTest, ASpecialWeaponShowsItsBarInPlaceOfTheChargeLevels) {
  data().charge1Unlocked = true;
  start();
  hud().changeWeapon(3, 0);
  EXPECT_THAT(texts(), Contains(getTrad("short_wpFire")));
  EXPECT_THAT(pictures("charge_icon"), IsEmpty());
  EXPECT_THAT(pictures("bar_weapon"), Contains("bar_weapon_mask"));
  // A value below zero is taken as an empty bar: the mask goes, and the background and frame stay.
  hud().updateWeaponBar(-0.5, 0);
  EXPECT_THAT(pictures("bar_weapon"), ElementsAre("bar_weapon_bg", "bar_weapon"));

  hud().changeWeapon(0, 0);
  EXPECT_THAT(pictures("charge_icon"), ElementsAre("charge_icon_1"));
  EXPECT_THAT(pictures("bar_weapon"), IsEmpty());
}

TEST_F(HUDTest, TheCoinCounterChangesWhenACoinLandsAndNotInAPause) {
  start();
  data().increaseCoins(25);
  hud().animateCoins({100, 200});
  level().pause();
  // Longer than the 36 frames the coin still needs afterwards, so a coin that flew on during the
  // pause would have landed already.
  session.frames(60);
  level().unpause();
  EXPECT_EQ(framesUntil([&] { return std::ranges::count(texts(), "00025") == 1; }), 36);
}

TEST_F(HUDTest, DedeWarnsOfRainAndFleesAndASecondWarningStartsHimAgain) {
  start();
  hud().animateGluck(Direction::left, 100);
  session.frames(40);
  // Both rain signs are up at once, but there is one Dede, and his time runs from this second
  // call: he points after 60 frames, is scared after 70 and gone after 95.
  hud().animateGluck(Direction::right, 380);
  EXPECT_THAT(pictures("rain_"), testing::SizeIs(2));
  session.frames(60);
  EXPECT_THAT(pictures("rain_"), IsEmpty());
  EXPECT_THAT(pictures("dede_"), ElementsAre("dede_pointing"));
  session.frames(10);
  EXPECT_THAT(pictures("dede_"), ElementsAre("dede_scared"));
  session.frames(25);
  EXPECT_THAT(pictures("dede_"), IsEmpty());
}

TEST_F(HUDTest, ANewStreakStartsWithoutTheComplimentOfTheLast) {
  start();
  const auto streak = [&](int kills) {
    for (int i = 0; i < kills; ++i) level().addOneCombo();
    session.frames(30);
  };
  for (int kill = 0; kill < 11; ++kill) level().addOneCombo();
  // Starts at the right edge, so any counter further left replaces it. Keeping the smallest x of
  // 30 frames catches a slide that overshoots 396 and comes back.
  double leftmost = 480;
  for (int frame = 0; frame < 30; ++frame) {
    session.frames(1);
    for (const HUDCombo* counter : session.app().stage.findVisible<HUDCombo>()) {
      leftmost = std::min(leftmost, counter->x);
      ASSERT_LE(counter->alpha, 1);
    }
  }
  EXPECT_EQ(leftmost, 396) << "it slides in by its 20 units, and no further";
  EXPECT_THAT(texts(), Contains("11"));
  EXPECT_THAT(pictures("compliment"), ElementsAre("compliment_1"));
  // Long enough for the streak to lapse: the next two kills must show 2, not 13.
  session.frames(90);
  streak(2);
  EXPECT_THAT(texts(), Contains("2"));
  EXPECT_THAT(pictures("compliment"), IsEmpty());
}

TEST_F(HUDTest, GlitchesStayOverTheArena) {
  open();
  ErrorGlitch error(480, 270);
  FreezeGlitch freeze;
  error.start();
  freeze.start();
  // The glitches are updated directly with a running count, without frames of the session, so many
  // of their positions are tried at little cost.
  for (int count = 2; count < 2000; ++count) {
    error.update(count);
    const Rect patch = error.bounds();
    ASSERT_TRUE(patch.x >= 0 && patch.right() <= 480 && patch.y >= 0 && patch.bottom() <= 270) << count;
    freeze.update(count);
    for (int rising = 3; rising < 6; ++rising) ASSERT_GE(freeze.getChildAt(rising).y, 30) << count;
  }
}

// Whatever the screen's shape, nothing beside, above or below the arena is left plain black, even while
// the strongest shake moves the camera.
class HUDFrameTest : public SandboxTest, public testing::WithParamInterface<platform::ScreenSize> {
 protected:
  HUDFrameTest() : SandboxTest({.size = GetParam()}) {}
};

TEST_P(HUDFrameTest, NoScreenShapeShowsABlackBand) {
  // A pixel counts as black when all three channels are below this, so nearly black bands are
  // caught too.
  constexpr int DARK = 6;
  const auto black = [](platform::Rgba pixel) {
    return pixel.red < DARK && pixel.green < DARK && pixel.blue < DARK;
  };
  start();
  // Six shots, five frames apart, fall within the first half of this one-second shake.
  level().shakeCam(1s, 8, {.showErrors = false});
  for (int shot = 0; shot < 6; ++shot) {
    session.frames(5);
    const platform::Bitmap seen = session.picture();
    for (int y = 0; y < seen.height; ++y) {
      bool all = true;
      // Stops at the first pixel that is not black, so a row fails only when it is dark from end
      // to end. Rows find bands above and below, and the columns further down find those at the
      // sides.
      for (int x = 0; x < seen.width && all; ++x) all = black(seen.at(x, y));
      ASSERT_FALSE(all) << "row " << y << " of shot " << shot;
    }
    for (int x = 0; x < seen.width; ++x) {
      bool all = true;
      for (int y = 0; y < seen.height && all; ++y) all = black(seen.at(x, y));
      ASSERT_FALSE(all) << "column " << x << " of shot " << shot;
    }
  }
}

// The shapes run from 1.25 to 2.33 in width over height, on both sides of the 1.78 of a 480 by 270
// arena, so room is left over above and below in some and beside it in others.
INSTANTIATE_TEST_SUITE_P(Shapes, HUDFrameTest,
                         testing::Values(platform::ScreenSize{1024, 768}, platform::ScreenSize{1280, 1024},
                                         platform::ScreenSize{1080, 720}, platform::ScreenSize{1280, 720},
                                         platform::ScreenSize{1680, 720}),
                         [](const auto& size) {
                           // Names each case by its size, such as 1024x768, as test names may hold
                           // no spaces or punctuation.
                           return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace game
