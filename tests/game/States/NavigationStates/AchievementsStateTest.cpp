/*
 * Opens the achievements screen in a driven session and checks what its rows show, how its two
 * sections follow one another and how their lists scroll. Input goes in through the pad, taps and
 * drags, and the results are read from the visible texts or the visible list.
 */
#include <gmock/gmock.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "game/General/GameData.h"
#include "game/States/NavigationStates/AchievementsState.h"
#include "game/States/QuickStart.h"

namespace game {
namespace {

using platform::PadControl;
using testing::Contains;
using testing::IsSupersetOf;

TEST(AchievementsStateTest, ALockedRowHidesItsTitleAndTheSectionsWrapRound) {
  drive::Session session;
  QuickStart::startUp();
  for (const char* id : {"complete_game", "fairy", "anti_die_Pong"})
    GameData::getInstance().unlockAchievement(id);
  session.open(ScreenId::AchievementsState);
  const auto texts = [&] { return drive::visibleTexts(session.app()); };

  EXPECT_THAT(texts(), IsSupersetOf({"SECTION: 2/25", "TOTAL: 3/76", "BACK TO BED", "Finish the tutorial."}));
  EXPECT_THAT(texts(), Contains("???").Times(2));
  session.push(PadControl::DPAD_LEFT);
  EXPECT_THAT(texts(), IsSupersetOf({"BLUNDERS", "SECTION: 1/16"}));
  // The arrow leads on from the last section to the first, as left led from the first to the last.
  session.tapButton("section_arrow");
  EXPECT_THAT(texts(), Contains("SECTION: 2/25"));
  EXPECT_THAT(session.takeSounds(), Contains("menu_select").Times(2));
}

TEST(AchievementsStateTest, EachListScrollsByItselfAndKeepsItsPlace) {
  drive::Session session;
  session.open(ScreenId::AchievementsState);
  const auto placeAfter = [&](PadControl control) {
    session.push(control);
    // Lets the scroll come to rest before its place is read.
    session.frames(45);
    return session.screen<AchievementsState>().visibleList().scrollPosition();
  };
  EXPECT_EQ(placeAfter(PadControl::DPAD_UP), 0);
  EXPECT_EQ(placeAfter(PadControl::DPAD_DOWN), 100);
  EXPECT_EQ(placeAfter(PadControl::DPAD_RIGHT), 0);

  session.down(0, {640, 600});
  session.frames(1);
  session.move(0, {640, 300});
  session.frames(30);
  session.up(0);
  // The 300-pixel drag scrolls about 150 units, and the key takes 100 back.
  EXPECT_NEAR(placeAfter(PadControl::DPAD_UP), 50, 10);
  // The first list is still where it was left.
  EXPECT_EQ(placeAfter(PadControl::DPAD_LEFT), 100);
}

}  // namespace
}  // namespace game
