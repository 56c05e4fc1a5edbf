/*
 * Passes a world and level number on to that world's own factory, and answers a world without one
 * with an exception.
 */
#include "game/Levels/Levels.h"

#include <stdexcept>

namespace game {

std::unique_ptr<GameState> createLevel(World world, int level) {
  switch (world) {
    case World::Electronic: return Levels::createElectronic(level);

    case World::Tetris: return Levels::createTetris(level);

    case World::Arkanoid: return Levels::createArkanoid(level);

    case World::WonderBoy: return Levels::createWonderBoy(level);

    case World::Pacman: return Levels::createPacman(level);

    case World::SnowBros: return Levels::createSnowBros(level);

    case World::KunfuMaster: return Levels::createKunfuMaster(level);

    case World::Pong: return Levels::createPong(level);

    case World::DonkeyKong: return Levels::createDonkeyKong(level);

    case World::Boss: return Levels::createBoss(level);

    // Leaves the switch instead of returning, so any level number asked of this world ends in the
    // throw below.
    case World::Survival: break;
  }
  throw std::out_of_range(fmt::format("{} has no level {}", world, level));
}

// Worlds other than Boss get an empty list, so a caller can loop over the result without a special
// case.
std::vector<FirstShown> firstShownIn(World world) {
  return world == World::Boss ? Levels::firstShownInBoss() : std::vector<FirstShown>{};
}

}  // namespace game
