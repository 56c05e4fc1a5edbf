// What leaves the gun when a hero fires, and where the seeking shots should go.
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Projectiles/Beams.h"
#include "game/GameElements/Projectiles/Bullets.h"
#include "game/GameElements/Projectiles/Seekers.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double TWIN_SPACING = 5;
constexpr double TWIN_DRIFT = 15;
constexpr double FAN_DRIFT = 80;
// Turns the outer shots of the fan one way and the other; the middle one gets 0.
constexpr double FAN_TILT = 1.6 * Constants::MINI_INCLINATION;
constexpr double FAN_SCATTER = 20;
constexpr Seconds FIRE_SOUND_GAP = 0.2s;

}  // namespace

// Turns one request into one or more pooled projectiles. Weapons with a sound of their own return
// from their case; those that break out of the switch share the sound at the end, so a new case
// must choose between the two.
void GameState::createProjectile(const ShotRequest& shot) {
  const auto from = [&](double dx, double dy) { return shot.from + Vec2{dx, dy}; };
  const int playerN = shot.playerN;

  switch (shot.weapon) {
    case Weapon::normal:
      projectileNormalPool.get({.at = from(0, 24), .playerN = playerN, .chargeLevel = shot.chargeLevel});
      return playSound("weapon_normal");
    case Weapon::mini:
      // Side -1 starts 5 to the left and drifts at -15, side 1 mirrors it.
      for (const int side : {-1, 1}) {
        projectileMiniPool.get({.at = from(side * TWIN_SPACING, 8),
                                .playerN = playerN,
                                .right = side > 0,
                                .velX = side * TWIN_DRIFT});
      }
      return playSound("weapon_mini");
    case Weapon::multi:
      // Sideways speeds of -80, 0 and 80. Each shot draws its own height within 20 of the gun, so
      // the three do not leave in a line.
      for (const int side : {-1, 0, 1}) {
        projectileMultiPool.get({.at = from(0, rng().between(-FAN_SCATTER, FAN_SCATTER)),
                                 .playerN = playerN,
                                 .velX = side * FAN_DRIFT,
                                 .inclinacion = side * FAN_TILT});
      }
      return playSound("weapon_mini");
    case Weapon::continued:
      projectileContinuedPool.get({.at = from(0, 42), .playerN = playerN});
      return playSound("weapon_laser_shoot");
    // Fire passes no player number, unlike the other weapons.
    case Weapon::fire: projectileFirePool.get({.at = shot.from}); return playFireSound();
    case Weapon::parabolic:
      for (int i = 0; i < 2; ++i) {
        projectileParabolicPool.get({.at = shot.from, .playerN = playerN, .right = !shot.facingLeft});
      }
      break;
    case Weapon::murder: projectileMurderPool.get({.at = shot.from, .playerN = playerN}); break;
    case Weapon::homing: projectileHomingPool.get({.at = shot.from, .playerN = playerN}); break;
    case Weapon::chainer: projectileChainerPool.get({.at = shot.from, .playerN = playerN}); break;
  }
  playSound("weapon_parabolic");
}

void GameState::playFireSound() {
  // The exchange reads the flag and lowers it in one go. Calls within the next 0.2 s stay silent,
  // so a stream of flames plays at most one sound per gap.
  if (!std::exchange(canPlayFireSound_, false)) return;
  playSound(fmt::format("weapon_fire_{}", rng().below(4) + 1));
  after(FIRE_SOUND_GAP, [this] { canPlayFireSound_ = true; });
}

// Finds the cell with the smallest isNearPos distance, then rejects it if it lies beyond `dist`;
// one at exactly `dist` still counts. With distances 80, 60 and 60 and a limit of 100, the second
// cell wins, as a tie keeps the earlier one.
std::optional<CellTarget> GameState::getAngleToNearestCell(Vec2 from, double dist, int lastCell) const {
  const Clonocelula* best = nullptr;
  // A cell that answers FAR_AWAY or more can never be chosen, so with only such cells the result
  // is empty.
  double bestDistance = Clonocelula::FAR_AWAY;
  forEachCell([&](const Clonocelula& cell) {
    const double distance = cell.isNearPos(from, lastCell);
    if (distance >= bestDistance) return;
    best = &cell;
    bestDistance = distance;
  });
  if (!best || bestDistance > dist) return std::nullopt;
  return CellTarget{.direction = (best->position() - from).angle(), .actualCell = best->cellN()};
}

}  // namespace game
