/*
 * Defines a special cell by its trait table and two hooks: a bounce that ends on the floor asks
 * the level for a vent at the cell's x, and a fiery shot is answered with no damage value at all.
 */
#include "game/GameElements/Clonocells/ClonoVolcanica.h"

#include "game/States/GameState.h"

namespace game {
namespace {

constexpr SpecialTraits TRAITS{.cell = {.kind = CellKind::volcanica,
                                        .name = "clono_volcanica",
                                        .layer = Constants::CEL_VOLCANICA_Z,
                                        .size = {Constants::WIDTH_VOLCANICA, Constants::HEIGHT_VOLCANICA},
                                        .easyLives = 6,
                                        .hardLives = 8,
                                        .clips = "clono_volcanica",
                                        .deathTint = 0xFF5D00},
                               .first = {Constants::LIVES_COLOR_CHANGE_1, 0xFFBC89},
                               .last = {Constants::LIVES_COLOR_CHANGE_2, 0xFF677F},
                               .powerUpChance = 0.6};

}  // namespace

ClonoVolcanica::ClonoVolcanica(GameState& level) : SpecialCell(level, TRAITS) {}

void ClonoVolcanica::endBouncing(bool floor) {
  if (floor && !nevada()) gameState.createClonoVolcan(x);
}

std::optional<int> ClonoVolcanica::damageOf(const CellHit& hit) const {
  // An empty answer means proof against the hit; fire that is no shot still returns its damage.
  if (hit.fire && hit.shot) return std::nullopt;
  return hit.damage;
}

}  // namespace game
