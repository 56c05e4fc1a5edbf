// Conversions between the numbers, ids and shown names of worlds, power-ups and resolutions. Each answers
// for any argument: what its table lacks gets the table's default. They are reached through Main.
#pragma once

#include <string>

#include "game/Words.h"

namespace game {

struct NameTables {
  static constexpr World getWorldNameFromNumber(int number) {
    return number >= 0 && number <= numberOf(World::Boss) ? static_cast<World>(number) : World::Tetris;
  }
  static constexpr int getWorldNumberFromName(World world) {
    return numberOf(getWorldNameFromNumber(numberOf(world)));
  }
  // A "fake name" is the one that the player reads.
  static std::string getWorldFakeNameFromNumber(int number);

  // What follows a level. Nothing follows the last world.
  static World calculateNextWorld(World world, int level);
  static int calculateNextLevel(World world, int level);

  static constexpr PowerUpId getPowerUpNameFromNumber(int number) {
    const bool known = number >= numberOf(PowerUpId::wpNormal) && number <= numberOf(PowerUpId::wpHoming);
    return known ? static_cast<PowerUpId>(number) : PowerUpId::wpMini;
  }
  static constexpr int getPowerUpNumberFromName(PowerUpId id) { return numberOf(id); }
  static std::string getPowerUpFakeNameFromNumber(int number);
  static PowerUpType getPowerUpTypeFromName(PowerUpId id);
  // Its weight in the draw of a drop.
  static double getPowerUpFrequenceFromName(PowerUpId id);
  // The text of what an upgrade brings.
  static std::string getPowerUpUpgradeActionFromNumber(int number);

  static PowerUpId getWeaponNameFromId(Weapon weapon);
  // The short name in a slot of the weapon panel, which has an order of its own.
  static std::string getWeaponNameFromHudNumber(int slot);

  static Difficulty getDifficultyFromNumber(int number);

  static std::string_view getResolutionNameFromNumber(int number);
  static int getResolutionNumberFromName(std::string_view name);
  // "1280x720" reads "1280 X 720".
  static std::string getResolutionFakeNameFromName(std::string_view name);
};

}  // namespace game
