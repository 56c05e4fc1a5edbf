/*
 * Adds a count of attacks to the shooting cell: endAttack raises it, and endBouncing spends it on
 * a double shot.
 */
#include "game/GameElements/Clonocells/ClonoCanion.h"

#include "game/States/GameState.h"

namespace game {
namespace {

// Fields that are not named keep the defaults of CellTraits, such as a score of 240 and a hop of
// {1.1, 324}.
constexpr SpecialTraits TRAITS{.cell = {.kind = CellKind::canion,
                                        .name = "clono_canion",
                                        .layer = Constants::CEL_CANION_Z,
                                        .size = {Constants::WIDTH_CANION, Constants::HEIGHT_CANION},
                                        .easyLives = 5,
                                        .hardLives = 7,
                                        .clips = "clono_canion",
                                        .deathTint = 0xFFE500},
                               .first = {Constants::LIVES_COLOR_CHANGE_1, 0xFFC9A0},
                               .last = {Constants::LIVES_COLOR_CHANGE_2, 0xFF9E55},
                               .powerUpChance = 0.6};
constexpr ShootingRhythm RHYTHM{.interval = 60, .afterLanding = 22, .lowestY = 170};
constexpr int SHOTS_TO_A_DOUBLE = 4;

}  // namespace

ClonoCanion::ClonoCanion(GameState& level) : ShootingCell(level, TRAITS, RHYTHM) {}

void ClonoCanion::initialize(const Params& params) {
  ShootingCell::initialize(params);
  contShoots_ = 0;
}

void ClonoCanion::explode() { gameState.createClonoBalazo(position()); }

void ClonoCanion::endBouncing(bool floor) {
  ShootingCell::endBouncing(floor);
  // The count is looked at only when a bounce ends, so the fourth attack arms nothing until the
  // next bounce is over. It may have passed four by then, hence no test for equality.
  if (contShoots_ < SHOTS_TO_A_DOUBLE) return;
  contShoots_ = 0;
  armDoubleShot();
}

}  // namespace game
