// Where the hero must stand for a shot to meet a moving target.
#pragma once

#include <optional>

#include "drive/bot/Scene.h"
#include "game/Words.h"

namespace drive {

// The x at which a shot fired `frame` frames from now meets the target, unless it is out of reach then.
[[nodiscard]] std::optional<double> leadOf(const Thing& target, int frame, const Scene& scene,
                                           game::Weapon weapon);

// Whether a shot fired now has a fair chance of hitting something.
[[nodiscard]] bool isWorthFiring(const Scene& scene, game::Weapon weapon);

}  // namespace drive
