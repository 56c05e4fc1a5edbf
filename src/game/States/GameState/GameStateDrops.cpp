// What a dying cell leaves behind: a fruit, a power-up, a special item or, once in a while, the chest.
#include <algorithm>

#include "engine/input/Input.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/Items/Fruit.h"
#include "game/GameElements/Items/PowerUp.h"
#include "game/GameElements/SpecialItems.h"
#include "game/GameElements/Tobrino.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

// Turns a request for a drop into one object taken from a pool. createItem rolls between fruit and
// power-up, and createPowerUp may swap the result for the chest or pass special ids on to
// createSpecialItem. An id that comes out as none, is locked or is already saved ends as a fruit.
// computeDropBonus sets puChanceIncrease, which createItem adds to its chance, so it has to run
// before the drops it is meant to affect. unlockSpecial paralyses play and hideSpecial releases
// it.
constexpr double EASY_BONUS = 0.2;
constexpr double BONUS_PER_LOSS = 0.08;
constexpr double EASY_BONUS_CAP = 0.5;
constexpr double MAX_DROP_CHANCE = 0.9;
constexpr int MAX_DRAWS = 6;
constexpr double SPARE_HEART_REJECTION = 0.8;
constexpr double POOR_WEAPON_REJECTION = 0.85;

constexpr std::array SPECIAL_CELLS{CellKind::escupidora, CellKind::cruz,      CellKind::canion,
                                   CellKind::bomba,      CellKind::volcanica, CellKind::hielera};

}  // namespace

// An easy game, and a level lost again and again, drop more power-ups and throw gentler hazards.
void GameState::computeDropBonus() {
  const int losses = GameData::getInstance().getConsecutiveLoses(levelNum, world);
  const int worldNumber = world == World::Survival ? 1 : numberOf(world);
  // On hard the cap shrinks by world, so world 2 gives 0.4 - 0.1 = 0.3. Off hard, three losses in
  // a row give 0.2 + 0.24 = 0.44, while four would give 0.52 and are cut to 0.5.
  const double cap = Main::hard ? 0.4 - 0.05 * worldNumber : EASY_BONUS_CAP;

  double bonus = Main::hard ? 0 : EASY_BONUS;
  if (losses >= 1 && world != World::Survival && world != World::Boss) bonus += BONUS_PER_LOSS * losses;
  puChanceIncrease = Main::hardcore ? 0 : std::min(bonus, cap);
  // The cast drops the fraction: with an increase of 0.44, a difficulty of 6 falls to 3.8 and is
  // stored as 3. It starts from the current value, so a second call would lower it again.
  difficulty = static_cast<int>(std::max(difficulty - 5 * puChanceIncrease, 0.0));
}

// A named id skips the roll. Drop::any skips it too, except in hardcore, where it has to win the
// roll as Drop::random does.
void GameState::createItem(Vec2 at, double puChance, Drop powerUpToCreate) {
  const bool byChance = powerUpToCreate == Drop::random || (powerUpToCreate == Drop::any && Main::hardcore);
  if (!byChance) return createPowerUp(at, powerUpToCreate);
  // A chance of 0.3 with an increase of 0.44 rolls at 0.74, and 0.6 would make 1.04 but is held at
  // 0.9, so a rolled drop can still be a fruit.
  if (rng().chance(std::min(puChance + puChanceIncrease, MAX_DROP_CHANCE))) return createPowerUp(at);
  createFruit(at);
}

void GameState::createFruit(Vec2 at) {
  // The fruit is the first entry not below the roll: with sums 0.5, 0.8 and 1.0, a roll of 0.6
  // gives index 1. The sums must ascend and the last must cover the highest roll, or the index
  // would run past the end.
  const auto& cumulative = Main::frutAcumProbabilities;
  const auto fruitN =
      std::lower_bound(cumulative.begin(), cumulative.end(), rng().next()) - cumulative.begin();
  fruitPool.get({.at = at, .fruitN = static_cast<int>(fruitN)});
}

void GameState::createPowerUp(Vec2 at, Drop id) {
  if (isSpecialItem(id)) return createSpecialItem(at, id);

  GameData& data = GameData::getInstance();
  // The chest can take the place of a power-up that was asked for by name, though not of a special
  // item, which has already returned above.
  if (!data.chestFound && rng().chance(Constants::CHEST_DROP_CHANCE) && world != World::Electronic) {
    createSpecialItem(at, Drop::chestFound);
    data.chestFound = true;
    return;
  }

  if (id == Drop::random || id == Drop::any) id = drawPowerUp();
  // This has the last word on the id, so the checks for none and for a locked power-up come after
  // it.
  id = modifySelectedPowerUp(id);
  // isPowerUp is asked first because an id that is not a power-up must not reach toPowerUp.
  const bool locked = world == World::Survival && isPowerUp(id) && !data.isPowerUpUnlocked(toPowerUp(id));
  if (id == Drop::none || locked) return createFruit(at);
  powerUpPool.get({.at = at, .id = id});
}

// Gives up after six rejected draws and returns none, which createPowerUp normally turns into a
// fruit.
Drop GameState::drawPowerUp() {
  if (!canAppearPowerUp) return Drop::none;
  const GameData& data = GameData::getInstance();
  for (int draw = 0; draw < MAX_DRAWS; ++draw) {
    const PowerUpId id = world == World::Survival ? data.getAPowerUp() : data.getAnAvailablePowerUp();
    bool lyingAbout = false;
    powerUpPool.forEach([&](const PowerUp& item) { lyingAbout = lyingAbout || item.id == toDrop(id); });
    // The item on the ground is checked first, so that a duplicate does not spend the bomb or the
    // invulnerability inside rejectsPowerUp.
    if (!lyingAbout && !rejectsPowerUp(id)) return toDrop(id);
  }
  return Drop::none;
}

// Turns down what would be of no use just now. Asking spends the level's one bomb or invulnerability.
bool GameState::rejectsPowerUp(PowerUpId id) {
  // One hero holding the weapon is enough to turn it down, even in a game for two.
  const auto inHand = [&] {
    return std::any_of(tobrinos.begin(), tobrinos.end(), [&](const Tobrino* tobrino) {
      return Main::getWeaponNameFromId(tobrino->projectilesState()) == id;
    });
  };

  switch (id) {
    case PowerUpId::invulnerability:
      // The exchange clears the flag before the heroes are looked at, so the chance is spent even
      // if all of them are already invulnerable.
      return !std::exchange(canAppearInvulnerability, false) ||
             std::all_of(tobrinos.begin(), tobrinos.end(), std::mem_fn(&Tobrino::invulnerabilityOn));
    case PowerUpId::bomb: return !std::exchange(canAppearBomb, false);
    case PowerUpId::freeze: return !canAppearFreeze || celsFreezed || liveCells() <= 1;
    case PowerUpId::shield:
      return std::all_of(tobrinos.begin(), tobrinos.end(), std::mem_fn(&Tobrino::shieldOn));
    case PowerUpId::energy: {
      // Missing hearts are summed over the players. None missing always rejects, one missing
      // rejects four times in five, and two or more never do.
      int missing = 0;
      for (int player = 0; player < cantPlayers; ++player) {
        missing += Constants::MAX_HEALTH - currentLevelData.getHealth(player);
      }
      return missing == 0 || (missing == 1 && rng().chance(SPARE_HEART_REJECTION));
    }
    case PowerUpId::wpFire:
    case PowerUpId::wpParabolic: {
      int specialCells = 0;
      for (const CellKind kind : SPECIAL_CELLS) specialCells += cellPool(kind).liveCount();
      // Outside Survival, two or more live special cells make these weapons rare; with one or
      // none, only a weapon already in hand counts against them.
      return inHand() ||
             (world != World::Survival && specialCells > 1 && rng().chance(POOR_WEAPON_REJECTION));
    }
    case PowerUpId::wpMini:
    case PowerUpId::wpContinued:
    case PowerUpId::wpMulti: return inHand();
    default: return false;
  }
}

void GameState::createSpecialItem(Vec2 at, Drop id) {
  if (savedFlagOf(id)) return createFruit(at);
  powerUpPool.get({.at = at, .id = id});
}

void GameState::unlockSpecial(Drop id, Vec2 at) {
  hud->unlockSpecial(id, at);
  paralyze();
}

void GameState::hideSpecial(Drop closed) {
  actions().resetActions();
  unparalyze();
  if (!plantsSpecialItem) return;
  for (Tobrino* tobrino : tobrinos) tobrino->updateAccess();
  // An empty heldInQuota equals no id, and it is reset before the quota drops, so one held item
  // lowers the quota only once. With a quota of 10, checkWinning then waits for 9.
  if (closed != heldInQuota) return;
  heldInQuota.reset();
  --cantCels;
}

}  // namespace game
