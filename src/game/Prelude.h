// What all game code starts from: the engine's names without their prefix, and its basic types.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Time.h"

namespace game {

using namespace engine;

}  // namespace game
