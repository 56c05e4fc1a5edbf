/*
 * Fills in the trait and rhythm tables of a shooting cell and hands them, with the level, to
 * ShootingCell, whose explode hook it answers by having the level create the spit at the cell's
 * own position.
 */
#include "game/GameElements/Clonocells/ClonoEscupidora.h"

#include "game/States/GameState.h"

namespace game {
namespace {

// The base cell keeps its traits by reference, so the table has to outlive the cells, as a
// namespace constant does.
constexpr SpecialTraits TRAITS{.cell = {.kind = CellKind::escupidora,
                                        .name = "clono_escupidora",
                                        .layer = Constants::CEL_ESCUPIDORA_Z,
                                        .size = {Constants::WIDTH_ESCUPIDORA, Constants::HEIGHT_ESCUPIDORA},
                                        .easyLives = 6,
                                        .hardLives = 8,
                                        .clips = "clono_escupidora",
                                        .deathTint = 0xF76BFF},
                               .first = {Constants::LIVES_COLOR_CHANGE_1, 0xFFCEA8},
                               .last = {Constants::LIVES_COLOR_CHANGE_2, 0xFF9E55},
                               .powerUpChance = 0.7};
constexpr ShootingRhythm RHYTHM{.interval = 50, .afterLanding = 22, .lowestY = 140};

}  // namespace

ClonoEscupidora::ClonoEscupidora(GameState& level) : ShootingCell(level, TRAITS, RHYTHM) {}

void ClonoEscupidora::explode() { gameState.createClonoEscupitajo(position()); }

}  // namespace game
