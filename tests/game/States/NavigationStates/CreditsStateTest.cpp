/*
 * Opens the credits and measures how their roll moves: by itself, under held keys and under a
 * finger, and in which language its texts are built. The position is the roll's y, which falls as
 * it rises, so the helper returns the distance covered in 60 frames as a positive number.
 */
#include <gmock/gmock.h>

#include "drive/Session.h"
#include "engine/display/TextField.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/States/NavigationStates/CreditsState.h"

namespace game {
namespace {

using platform::PadControl;

class CreditsStateTest : public testing::Test {
 protected:
  // The y at which the roll begins and to which it returns.
  static constexpr double START = 300;

  CreditsStateTest() { session.open(ScreenId::CreditsState); }

  // Looked up anew at each call, since opening the screen again replaces the roll.
  const Sprite& roll() { return session.screen<CreditsState>().imgCredits; }

  // After a frame for the input to arrive.
  double riseInASecond() {
    session.frames(1);
    const double before = roll().y;
    session.frames(60);
    return before - roll().y;
  }

  drive::Session session;
};

TEST_F(CreditsStateTest, TheRollRisesAndStartsAgainWhenItHasLeft) {
  EXPECT_EQ(riseInASecond(), 45);
  // It rises 45 / 60 = 0.75 a frame, so below that the next frame takes it off the screen and back
  // to its start.
  session.until([&] { return roll().bounds().bottom() < 0.75; });
  session.frames(1);
  EXPECT_EQ(roll().y, START);
}

TEST_F(CreditsStateTest, HeldKeysRunItButNotBelowItsStart) {
  session.press(PadControl::DPAD_DOWN);
  EXPECT_EQ(riseInASecond(), 210);
  session.release(PadControl::DPAD_DOWN);
  EXPECT_EQ(riseInASecond(), 45);
  session.press(PadControl::DPAD_UP);
  session.frames(120);
  // Two seconds of running backwards stop at the start.
  EXPECT_EQ(roll().y, START);
}

TEST_F(CreditsStateTest, AFingerHoldsItAgainstTheKeysAndDragsItAnywhere) {
  session.down(0, {640, 620});
  session.frames(1);
  session.press(PadControl::DPAD_DOWN);
  session.move(0, {640, 700});
  EXPECT_EQ(riseInASecond(), 0);
  // The finger moves 80 window pixels, which are 40 units, and may go below the start, where the
  // keys can't.
  EXPECT_NEAR(roll().y, START + 40, 1);
  session.release(PadControl::DPAD_DOWN);
  session.up(0);
  EXPECT_EQ(riseInASecond(), 45);
}

TEST_F(CreditsStateTest, ItsWordsAreTextsInThePlayersLanguage) {
  const auto textsOfTheRoll = [&] {
    std::vector<std::string> texts;
    for (const DisplayObject* child : roll().children()) {
      if (const auto* field = dynamic_cast<const TextField*>(child)) texts.push_back(field->text);
    }
    return texts;
  };
  const std::vector<std::string> english = textsOfTheRoll();
  EXPECT_THAT(english,
              testing::IsSupersetOf({"STARRING", "DEDE", "the gorilla", "SDL, SDL_mixer, SDL_ttf",
                                     "Physics (MIT licence)", "THANKS FOR PLAYING", "SLEEP TIGHT!"}));
  GameData::getInstance().setCurrentLang("zh");
  // The texts are made when the screen opens, so it is opened again.
  session.open(ScreenId::CreditsState);
  const std::vector<std::string> chinese = textsOfTheRoll();
  EXPECT_EQ(chinese.size(), english.size());
  EXPECT_THAT(chinese, testing::IsSupersetOf({"主演", "德德", "大猩猩", "SDL, SDL_mixer, SDL_ttf",
                                              "物理（MIT 许可证）", "感谢游玩", "好梦！"}));
}

}  // namespace
}  // namespace game
