// Every level by its world and number. Each world lists its scripts in its folder's Levels.cpp.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/GameElements/FirstShown.h"
#include "game/States/GameState.h"

namespace game {

// Levels count from 1. Throws std::out_of_range for one that does not exist.
std::unique_ptr<GameState> createLevel(World world, int level);
// The clips that the levels of `world` make at a frame past their first, with that frame (see FirstShown).
std::vector<FirstShown> firstShownIn(World world);

namespace Levels {

// The script of this number, of those listed.
template <class... Scripts>
std::unique_ptr<GameState> createNth(int level) {
  using Factory = std::unique_ptr<GameState> (*)();
  constexpr std::array<Factory, sizeof...(Scripts)> FACTORIES{
      []() -> std::unique_ptr<GameState> { return std::make_unique<Scripts>(); }...};
  return FACTORIES.at(static_cast<std::size_t>(level - 1))();
}

std::unique_ptr<GameState> createElectronic(int level);
std::unique_ptr<GameState> createTetris(int level);
std::unique_ptr<GameState> createArkanoid(int level);
std::unique_ptr<GameState> createWonderBoy(int level);
std::unique_ptr<GameState> createPacman(int level);
std::unique_ptr<GameState> createSnowBros(int level);
std::unique_ptr<GameState> createKunfuMaster(int level);
std::unique_ptr<GameState> createPong(int level);
std::unique_ptr<GameState> createDonkeyKong(int level);
std::unique_ptr<GameState> createBoss(int level);
std::vector<FirstShown> firstShownInBoss();

}  // namespace Levels
}  // namespace game
