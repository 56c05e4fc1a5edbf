/*
 * Compares fixed inputs with the exact results of the static helpers for numbers, text, angles and
 * name tables. No screen is built and nothing is shared between the tests.
 */
#include <gmock/gmock.h>

#include "game/General/CoinManager.h"
#include "game/General/NameTables.h"
#include "game/General/Utils.h"

namespace game {
namespace {

TEST(Utils, NumbersReadAsPlayersExpect) {
  // Fractions of a second are cut off, not rounded: 59.99 stays at 00:59. The hour field appears
  // at 3600.
  for (const auto& [seconds, text] :
       {std::pair{59.99, "00:59"}, {61, "01:01"}, {3600, "1:00:00"}, {3725.7, "1:02:05"}}) {
    EXPECT_EQ(Utils::secondsToTimecode(seconds), text);
  }
  for (const auto& [coins, text] :
       {std::pair{999, "999"}, {1005, "1.005"}, {1500000, "1.500.000"}, {-1000, "-1.000"}}) {
    EXPECT_EQ(CoinManager::transformIntCoinsToString(coins), text);
  }
  EXPECT_EQ(Utils::addLeadingZero(42, 5), "00042");
  // The length is a minimum, so a seven-digit number passes through width 5 uncut.
  EXPECT_EQ(Utils::addLeadingZero(1000000, 5), "1000000");
}

TEST(Utils, CapitalsKeepAccentsAndLeaveChineseAlone) {
  EXPECT_EQ(Utils::toUpperCase("¡ñandú, cœur à ç! 睡衣"), "¡ÑANDÚ, CŒUR À Ç! 睡衣");
}

TEST(Utils, ATurnGoesTheShortWayRound) {
  // -PI and PI are the same direction, and the range keeps the positive one.
  EXPECT_DOUBLE_EQ(Utils::anguloRangoPI(-PI), PI);
  // Going straight from 3 to -3 covers 6 radians; the other way round is about 0.283.
  EXPECT_NEAR(Utils::menorDistAngulos(3, -3), 2 * PI - 6, 1e-12);
}

TEST(NameTables, WhatATableLacksGetsItsDefault) {
  EXPECT_EQ(NameTables::getWorldNumberFromName(World::Survival), 1);
  EXPECT_EQ(NameTables::getPowerUpNameFromNumber(13), PowerUpId::wpMini);
  EXPECT_EQ(NameTables::getDifficultyFromNumber(3), Difficulty::easy);
  EXPECT_EQ(NameTables::getResolutionFakeNameFromName("1280x1024"), "1280 X 720");
  EXPECT_EQ(NameTables::calculateNextWorld(World::DonkeyKong, 10), World::Boss);
  // Boss has no successor but itself, so the chain of worlds ends there.
  EXPECT_EQ(NameTables::calculateNextWorld(World::Boss, 10), World::Boss);
}

}  // namespace
}  // namespace game
