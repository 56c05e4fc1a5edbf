// The closed sets of words that the running level and its actors speak in.
#pragma once

#include "game/Words.h"

namespace game {

enum class LevelState { normal, win, lose };
constexpr auto wordsOf(LevelState) { return words("normal", "win", "lose"); }

enum class Direction { left, right, random };
constexpr auto wordsOf(Direction) { return words("left", "right", "random"); }

// The ten kinds of cell: the three sizes, then the special ones.
enum class CellKind { mayor, media, menor, madre, escupidora, cruz, canion, bomba, hielera, volcanica };

// In the order in which the level visits its cells.
inline constexpr std::array CELL_KINDS{
    CellKind::menor, CellKind::media,  CellKind::mayor, CellKind::madre,   CellKind::escupidora,
    CellKind::cruz,  CellKind::canion, CellKind::bomba, CellKind::hielera, CellKind::volcanica};

// The three sizes have a rank; the special kinds have none.
enum class Rank { none, basic, armored, trapper, soldier, captain };
constexpr auto wordsOf(Rank) { return words("none", "basic", "armored", "trapper", "soldier", "captain"); }

// A cell's first jump.
enum class Impulse { normal, cria, esbirro, boss_tetris };

// What a dying cell leaves behind.
enum class Drop {
  random,  // A power-up by chance, else a fruit.
  any,     // A power-up for sure (but by chance in hardcore).
  none,    // A fruit.
  // That very power-up.
  energy,
  wpMini,
  freeze,
  wpParabolic,
  shield,
  wpContinued,
  invulnerability,
  wpFire,
  bomb,
  wpMulti,
  wpMurder,
  wpChainer,
  wpHoming,
  // A special item, named after the saved flag that it sets.
  chestFound,
  survivalModeUnlocked,
  survivalCoopModeUnlocked,
  charge1Unlocked,
  charge2Unlocked,
};
constexpr auto wordsOf(Drop) {
  return words("random", "any", "none", "energy", "wpMini", "freeze", "wpParabolic", "shield", "wpContinued",
               "invulnerability", "wpFire", "bomb", "wpMulti", "wpMurder", "wpChainer", "wpHoming",
               "chestFound", "survivalModeUnlocked", "survivalCoopModeUnlocked", "charge1Unlocked",
               "charge2Unlocked");
}

constexpr bool isSpecialItem(Drop drop) { return drop >= Drop::chestFound; }
constexpr bool isPowerUp(Drop drop) { return drop >= Drop::energy && !isSpecialItem(drop); }

// Drop lists the power-ups in the order of their numbers. Only for a drop that is a power-up.
constexpr PowerUpId toPowerUp(Drop drop) {
  return static_cast<PowerUpId>(static_cast<int>(drop) - static_cast<int>(Drop::energy));
}
constexpr Drop toDrop(PowerUpId id) {
  return static_cast<Drop>(static_cast<int>(id) + static_cast<int>(Drop::energy));
}

}  // namespace game
