// The collision categories from which every actor builds its filter.
#pragma once

#include "engine/physics/Filter.h"

namespace game::Category {

// Each category is a bit of its own, so that masks can be joined with | and tested with &:
// GoodGuys | Level is 1 | 4, or 5. A new one needs an unused bit, the next being 1 << 12.
inline constexpr engine::Categories GoodGuys = 1 << 0;
inline constexpr engine::Categories BadGuys = 1 << 1;
inline constexpr engine::Categories Level = 1 << 2;
inline constexpr engine::Categories Items = 1 << 3;
inline constexpr engine::Categories Projectile = 1 << 4;
inline constexpr engine::Categories Axe = 1 << 5;
inline constexpr engine::Categories LevelCels = 1 << 6;
inline constexpr engine::Categories Vaus = 1 << 7;
inline constexpr engine::Categories Ball = 1 << 8;
inline constexpr engine::Categories Boss = 1 << 9;
inline constexpr engine::Categories Tetris = 1 << 10;
inline constexpr engine::Categories Obstacles = 1 << 11;

}  // namespace game::Category
