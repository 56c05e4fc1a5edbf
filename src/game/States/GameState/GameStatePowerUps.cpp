// What a power-up does once a hero has picked it.
#include "engine/audio/SoundManager.h"
#include "game/GameElements/Clonocells/ClonoGota.h"
#include "game/GameElements/Clonocells/ClonoMoco.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/HUD/FreezeGlitch.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/Tobrino.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"
#include "game/States/GameState/Flashes.h"

namespace game {
namespace {

// Applies a picked power-up to the hero, the HUD or all the cells, and runs the freeze from start
// to end. freezeCels stops the cells and appearFreeze starts the counter, which updateFreeze
// raises each frame until endFreeze undoes both. Bomb and freeze reach the cells through
// forEachCell, which walks the pool of every kind.
constexpr int FREEZE_WARNING = frames(60);
constexpr int BOMB_ACHIEVEMENT_CELLS = 20;

}  // namespace

void GameState::activatePowerUp(PowerUpId id, int player, Vec2 at) {
  Tobrino& tobrino = hero(player);
  // A hero who is down or otherwise not normal gets nothing from the item, not even the effect.
  if (tobrino.state != HeroState::normal) return;

  switch (id) {
    case PowerUpId::energy:
      playSound("pickup_life");
      currentLevelData.setHealth(player, currentLevelData.getHealth(player) + 1);
      hud->setHealth(player, currentLevelData.getHealth(player), false);
      break;
    case PowerUpId::freeze:
      playSound("fx_freeze");
      // Picking a second freeze during the first sets the counter back to 0, so the full time
      // starts again.
      freezeCels();
      appearFreeze();
      break;
    case PowerUpId::bomb:
      playSound("pickup_bomb");
      shakeCam(0.65s, 8);
      bombCels();
      bombFlash_->show();
      break;
    case PowerUpId::invulnerability: tobrino.activateInvulnerability(); break;
    case PowerUpId::shield: tobrino.activateShield(); break;
    // Returns instead of breaking, so no pick-up effect is made.
    case PowerUpId::wpNormal: return;
    default: {
      const WeaponTraits& weapon = traitsOf(id);
      tobrino.changeProjectile(weapon.weapon);
      hud->changeWeapon(weapon.hudSlot, player);
    }
  }
  createFxPowerUp(fmt::format("fx_{}", id), at);
}

void GameState::forEachCell(const std::function<void(Clonocelula&)>& visit) const {
  for (const CellKind kind : CELL_KINDS) {
    const PoolBase& pool = cellPool(kind);
    // The count is read once per pool, so objects a visit adds to that pool are not visited. The
    // cast needs every pool listed in CELL_KINDS to hold Clonocelula objects.
    for (int i = 0, count = pool.liveCount(); i < count; ++i)
      visit(static_cast<Clonocelula&>(pool.liveObject(i)));
  }
}

void GameState::freezeCels() {
  celsFreezed = true;
  forEachCell(&Clonocelula::freeze);
  clonoGotaPool.forEach([](ClonoGota& drop) { drop.freeze(); });
  clonoMocoPool.forEach([](ClonoMoco& bullet) { bullet.freeze(); });
  sounds().pauseSound("wonderboy_rain");
}

void GameState::unfreezeCels() {
  celsFreezed = false;
  forEachCell(&Clonocelula::unfreeze);
  clonoGotaPool.forEach([](ClonoGota& drop) { drop.unfreeze(); });
  clonoMocoPool.forEach([](ClonoMoco& bullet) { bullet.unfreeze(); });
  sounds().resumeSound("wonderboy_rain");
}

void GameState::appearFreeze() {
  unfreezeCont = 0;
  whiteFlash->appear(WHITE);
  freezeGlitch_->start();
}

// Ends the look and the counting but leaves the cells frozen; setAsWinning relies on this to keep
// them still after the win. The -1 is what makes updateFreeze return early.
void GameState::disappearFreeze() {
  unfreezeCont = -1;
  freezeGlitch_->stop();
  whiteFlash->disappear(WHITE);
  // Cleared here so that the kills for the achievement must all fall within one freeze.
  cellsKilledWhileFrozen_ = 0;
  resetShakeTarget();
}

void GameState::endFreeze() {
  if (celsFreezed) unfreezeCels();
  disappearFreeze();
}

void GameState::updateFreeze() {
  if (counter != NO_INTRO || unfreezeCont < 0) return;
  ++unfreezeCont;
  jolt(1);
  freezeGlitch_->update(unfreezeCont);
  // If the freeze lasted 300 frames and the warning 60, the flash would blink from frame 241 and
  // the freeze would end on frame 301.
  if (unfreezeCont > unfreezeTime_ - FREEZE_WARNING) whiteFlash->blink(unfreezeCont);
  if (unfreezeCont > unfreezeTime_) endFreeze();
}

void GameState::bombCels() {
  GameData& data = GameData::getInstance();
  const int damage = data.getPowerUpLevel(PowerUpId::bomb);
  // Counted before the damage, so the achievement asks for 20 live cells when the bomb goes off,
  // whether or not it kills them.
  const int cells = liveCells();
  forEachCell([=](Clonocelula& cell) { cell.lastimar({.addScore = true, .bomb = true, .damage = damage}); });
  if (cells >= BOMB_ACHIEVEMENT_CELLS) data.unlockAchievement("power_bomb");
}

void GameState::destroyAllCels() {
  forEachCell([](Clonocelula& cell) { cell.lastimar({.byWorldEnemy = true}); });
}

void GameState::trapPlayer(int player) { hero(player).activateClonoTrap(); }

}  // namespace game
