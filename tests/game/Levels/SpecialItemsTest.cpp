// The levels that plant a special item: it holds a place in its wave's quota until its own card is closed,
// and a chest found on the way leaves every quota as it was.
#include <optional>

#include <gmock/gmock.h>

#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/PopUps/PopUpUNLOCKED.h"
#include "game/GameElements/SpecialItems.h"
#include "game/Sandbox.h"

namespace game {
namespace {

struct Planted {
  World world;
  int level;
  std::optional<Drop> item;  // None where the level has the hooks but never offers it.
  int heldQuota = 0;         // The quota of the wave that carries the item, while it is owed.
};

struct SpecialItemsTest : SandboxTest {
  // A chest's card, shown and closed as a player would, with the shoot button.
  void findAChest() {
    level().unlockSpecial(Drop::chestFound, {240, 200});
    session.until([&] { return level().hud->popUpUnlocked->showing; });
    session.push(PadControl::BUTTON_BOTTOM);
    session.until([&] { return !level().gameParalyzed; });
  }
  [[nodiscard]] GameState& level() const { return session.screen<GameState>(); }
};

TEST_F(SpecialItemsTest, AChestsCardLeavesTheQuotaAndTheLevelIsWonOnlyWithItsOwnItem) {
  const std::vector<Planted> table{
      {World::Tetris, 3, Drop::survivalModeUnlocked, 3},
      {World::Tetris, 6, std::nullopt},
      {World::WonderBoy, 4, Drop::charge1Unlocked, 3},
      {World::SnowBros, 4, Drop::charge2Unlocked, 4},
  };
  for (const Planted& plan : table) {
    SCOPED_TRACE(fmt::format("{} {}", toText(plan.world), plan.level));
    if (plan.item) savedFlagOf(*plan.item) = false;
    session.level(plan.world, plan.level);
    session.bot(drive::BotMode::undying);

    // Early in the first wave, before all of its cells have come.
    session.until([&] { return level().nCels == 1; });
    const int firstQuota = level().cantCels;
    findAChest();
    EXPECT_EQ(level().cantCels, firstQuota);

    if (plan.item) {
      session.until([&] { return level().cantCels == plan.heldQuota; });
      findAChest();
      EXPECT_EQ(level().cantCels, plan.heldQuota);
    }
    session.until([&] { return level().state == LevelState::win; });
    if (plan.item) {
      EXPECT_TRUE(savedFlagOf(*plan.item)) << "won without the item";
    }
  }
}

}  // namespace
}  // namespace game
