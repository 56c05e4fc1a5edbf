/*
 * Converts between numbers, enum values and translated texts for worlds, power-ups, weapons,
 * difficulties and resolutions, and works out the level that follows another. Numbers looked up
 * through entryOr() may be out of range and then give a fallback entry, while a weapon's number
 * must fit its table or at() throws.
 */
#include "game/General/NameTables.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/General/Traduction.h"

namespace game {
namespace {

using enum PowerUpId;

// The position is the number of the Weapon, so the order must follow that enum. The table below
// has the HUD's own order: position 1 is wpMini here and wpContinued there.
constexpr std::array WEAPONS_BY_ID{wpNormal, wpMini,   wpParabolic, wpContinued, wpFire,
                                   wpMulti,  wpMurder, wpChainer,   wpHoming};
constexpr std::array WEAPONS_BY_HUD_SLOT{wpNormal,    wpContinued, wpMini,   wpFire,   wpMulti,
                                         wpParabolic, wpMurder,    wpHoming, wpChainer};
constexpr int DEFAULT_RESOLUTION = 2;
// Stops the build if the list of resolutions changes and position 2 is no longer the default.
static_assert(Constants::RESOLUTIONS[DEFAULT_RESOLUTION] == Constants::RESOLUTION_DEFAULT);

auto entryOr(const auto& table, int index, int fallback) {
  // In a table of three, both -1 and 3 give the fallback entry. The fallback itself is not checked
  // and must be a valid position.
  return table[index >= 0 && index < std::ssize(table) ? index : fallback];
}

}  // namespace

std::string NameTables::getWorldFakeNameFromNumber(int number) {
  return Traduction::getTrad(toText(getWorldNameFromNumber(number)));
}

World NameTables::calculateNextWorld(World world, int level) {
  // Boss has no world after it, so its last level stays where it is.
  if (level < Constants::CANT_LEVELS_PER_WORLD || world == World::Boss) return world;
  return getWorldNameFromNumber(getWorldNumberFromName(world) + 1);
}

int NameTables::calculateNextLevel(World world, int level) {
  if (level < Constants::CANT_LEVELS_PER_WORLD) return level + 1;
  // Pass the world that was just played, not the result of calculateNextWorld(): once the world
  // has moved on to Boss, a last level would give the last level again instead of 1.
  return world == World::Boss ? Constants::CANT_LEVELS_PER_WORLD : 1;
}

std::string NameTables::getPowerUpFakeNameFromNumber(int number) {
  return Traduction::getTrad(toText(getPowerUpNameFromNumber(number)));
}

PowerUpType NameTables::getPowerUpTypeFromName(PowerUpId id) {
  if (id == freeze || id == bomb) return PowerUpType::global;
  if (id == energy || id == shield || id == invulnerability) return PowerUpType::help;
  return PowerUpType::weapon;
}

double NameTables::getPowerUpFrequenceFromName(PowerUpId id) {
  // These are relative weights, not percentages: in a draw by weight, 10 comes up 2.5 times as
  // often as 4.
  constexpr double RARE = 4, UNCOMMON = 7, COMMON = 10;
  if (id == freeze) return RARE;
  return id == energy || id == shield || id == bomb ? UNCOMMON : COMMON;
}

std::string NameTables::getPowerUpUpgradeActionFromNumber(int number) {
  const PowerUpId id = getPowerUpNameFromNumber(number);
  // The bomb is tested by id because it shares its type with freeze, whose upgrade gives more
  // time.
  if (id == bomb) return Traduction::getTrad("more_damage");
  return Traduction::getTrad(getPowerUpTypeFromName(id) == PowerUpType::weapon ? "more_bullets"
                                                                               : "more_time");
}

PowerUpId NameTables::getWeaponNameFromId(Weapon weapon) { return WEAPONS_BY_ID.at(numberOf(weapon)); }

std::string NameTables::getWeaponNameFromHudNumber(int slot) {
  return Traduction::getTrad(fmt::format("short_{}", entryOr(WEAPONS_BY_HUD_SLOT, slot, 0)));
}

Difficulty NameTables::getDifficultyFromNumber(int number) { return entryOr(allOf<Difficulty>(), number, 0); }

std::string_view NameTables::getResolutionNameFromNumber(int number) {
  return entryOr(Constants::RESOLUTIONS, number, DEFAULT_RESOLUTION);
}

int NameTables::getResolutionNumberFromName(std::string_view name) {
  const auto& names = Constants::RESOLUTIONS;
  const auto place = std::find(names.begin(), names.end(), name);
  // An unknown name gives the default's position, 2.
  return place == names.end() ? DEFAULT_RESOLUTION : static_cast<int>(place - names.begin());
}

std::string NameTables::getResolutionFakeNameFromName(std::string_view name) {
  // The trip through the number replaces an unknown name by the default's. Every name in the table
  // needs an "x", since replace() throws without one; "800x600" would become "800 X 600".
  std::string shown(getResolutionNameFromNumber(getResolutionNumberFromName(name)));
  return shown.replace(shown.find('x'), 1, " X ");
}

}  // namespace game
