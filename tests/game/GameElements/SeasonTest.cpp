/*
 * Checks that the seasonal decorations of a level follow the hero's pyjama. The pyjama is set in
 * the shared game data before a level is started, and the level's objects are then read by name.
 * One start need not bring every decoration, so the tests repeat starts and gather what they meet.
 */
#include <gmock/gmock.h>

#include "game/Sandbox.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

struct SeasonTest : SandboxTest {
  // The decorations of every start, by the names of their objects.
  std::multiset<std::string> decorationsOf(Pyjama pyjama, int starts) {
    data().currentPyjama = pyjama;
    std::multiset<std::string> names;
    for (int start = 0; start < starts; ++start) {
      open();
      level().forEachObject([&](GameObject& object) {
        if (object.name.starts_with("halloween_")) names.insert(object.name);
      });
    }
    return names;
  }
};

TEST_F(SeasonTest, OnlyTheHalloweenPyjamaBringsTheBatAndTheSpider) {
  const auto halloween = decorationsOf(Pyjama::halloween1, 30);
  for (const char* name : {"halloween_bat", "halloween_spider", "halloween_white_web", "halloween_tomb",
                           "halloween_pumpkin", "halloween_witch_hat"}) {
    EXPECT_THAT(halloween, Contains(name));
  }

  const auto christmas = decorationsOf(Pyjama::christmas1, 30);
  // The white web is shared by both seasons, so the prefix of a name does not tell which season
  // brought it.
  EXPECT_THAT(christmas, Contains("halloween_white_web"));
  EXPECT_THAT(christmas, Not(Contains("halloween_bat")));
  EXPECT_THAT(christmas, Not(Contains("halloween_spider")));

  EXPECT_THAT(decorationsOf(Pyjama::classic, 5), IsEmpty());
}

TEST_F(SeasonTest, APauseHoldsTheBatAndTheSpiderWhereTheyAre) {
  data().currentPyjama = Pyjama::halloween1;
  std::vector<GameObject*> animated;
  for (int tries = 0; animated.size() < 2; ++tries) {
    ASSERT_LT(tries, 100);
    start();
    // Both must stand in the same level, so what an earlier try found is dropped along with its
    // start.
    animated.clear();
    level().forEachObject([&](GameObject& object) {
      if (object.name == "halloween_bat" || object.name == "halloween_spider") animated.push_back(&object);
    });
  }
  expectAPauseToHold(animated);
}

TEST_F(SeasonTest, TheFirstStartOfASeasonWearsItsPyjamaOnce) {
  for (const auto& [check, pyjama] : {std::pair{&GameData::checkFirstTimeHalloween1, Pyjama::halloween1},
                                      {&GameData::checkFirstTimeChristmas1, Pyjama::christmas1}}) {
    data().currentPyjama = Pyjama::classic;
    (data().*check)();
    EXPECT_EQ(data().currentPyjama.get(), pyjama);
    // This differs from the classic and from both seasonal pyjamas, so a second change by the
    // check would show.
    data().currentPyjama = Pyjama::mario1;
    (data().*check)();
    EXPECT_EQ(data().currentPyjama.get(), Pyjama::mario1) << "only the first time";
  }
}

}  // namespace
}  // namespace game
