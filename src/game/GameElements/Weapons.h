// The table of the nine guns.
#pragma once

#include <algorithm>
#include <array>

#include "game/Words.h"

namespace game {

enum class FireMode {
  charge,  // A shot at each press; held, it charges once a charge level has been found.
  press,   // A shot at each press.
  hold,    // Fires for as long as it is held.
};

struct WeaponTraits {
  Weapon weapon;
  PowerUpId powerUp;
  FireMode mode;
  int bulletValue1;  // The ammunition that a single shot costs,
  int bulletValue2;  // and a shot of held fire.
  int hudSlot;
  bool muzzleFlash;
};

inline constexpr std::array WEAPONS{
    WeaponTraits{Weapon::normal, PowerUpId::wpNormal, FireMode::charge, 0, 0, 0, true},
    WeaponTraits{Weapon::continued, PowerUpId::wpContinued, FireMode::press, 145, 145, 1, false},
    WeaponTraits{Weapon::mini, PowerUpId::wpMini, FireMode::hold, 25, 15, 2, true},
    WeaponTraits{Weapon::fire, PowerUpId::wpFire, FireMode::hold, 50, 30, 3, false},
    WeaponTraits{Weapon::multi, PowerUpId::wpMulti, FireMode::hold, 32, 20, 4, true},
    WeaponTraits{Weapon::parabolic, PowerUpId::wpParabolic, FireMode::hold, 32, 20, 5, true},
    WeaponTraits{Weapon::murder, PowerUpId::wpMurder, FireMode::hold, 29, 17, 6, true},
    WeaponTraits{Weapon::homing, PowerUpId::wpHoming, FireMode::press, 25, 15, 7, true},
    WeaponTraits{Weapon::chainer, PowerUpId::wpChainer, FireMode::press, 32, 20, 8, true},
};

constexpr const WeaponTraits& traitsOf(Weapon weapon) {
  return *std::find_if(WEAPONS.begin(), WEAPONS.end(),
                       [weapon](const WeaponTraits& traits) { return traits.weapon == weapon; });
}

// Only for a power-up that is a weapon.
constexpr const WeaponTraits& traitsOf(PowerUpId powerUp) {
  return *std::find_if(WEAPONS.begin(), WEAPONS.end(),
                       [powerUp](const WeaponTraits& traits) { return traits.powerUp == powerUp; });
}

}  // namespace game
