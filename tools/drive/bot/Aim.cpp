#include "drive/bot/Aim.h"

#include "game/Constants.h"

namespace drive {
namespace {

using game::Weapon;

constexpr double MUZZLE_HEIGHT = 19;  // Above his head.
constexpr double SPREAD = 12;         // A shot's own half width, and the muzzle's sway.

struct Shot {
  double length;
  double rise;  // In a frame.
};

// The short-ranged and the curved are aimed as if they flew straight up: they are soon spent that way.
Shot shotOf(Weapon weapon) {
  switch (weapon) {
    case Weapon::normal: return {35, 10};
    case Weapon::continued:
    case Weapon::murder: return {200, 10};
    case Weapon::fire: return {84, 10};
    default: return {8, 7.5};
  }
}

}  // namespace

std::optional<double> leadOf(const Thing& target, int frame, const Scene& scene, Weapon weapon) {
  const Shot shot = shotOf(weapon);
  const double muzzle = scene.hero.y - MUZZLE_HEIGHT;
  const double halfHeight = target.size.y / 2;

  // The flight depends on where the target will be, which depends on the flight: two rounds settle it.
  int impact = frame;
  for (int round = 0; round < 2; ++round) {
    const double gap = muzzle - shot.length - (target.at(impact).y + halfHeight);
    impact = frame + 1 + static_cast<int>(std::max(gap, 0.0) / shot.rise);
  }

  const engine::Vec2 at = target.at(impact);
  const bool inReach = at.y - halfHeight < muzzle && at.y + halfHeight > game::Constants::GAME_TOP;
  return inReach && target.countsAt(impact) ? std::optional(at.x) : std::nullopt;
}

bool isWorthFiring(const Scene& scene, Weapon weapon) {
  return scene.mayShoot && std::any_of(scene.things.begin(), scene.things.end(), [&](const Thing& thing) {
           const auto lead = thing.target > 0 ? leadOf(thing, 1, scene, weapon) : std::nullopt;
           return lead && std::abs(*lead - scene.hero.center().x) < thing.size.x / 2 + SPREAD;
         });
}

}  // namespace drive
