/*
 * Defines a special cell by its trait table and two hooks: a bounce that ends on the floor asks
 * the level for ice at the cell's x, and a hit by a fiery shot has its damage replaced.
 */
#include "game/GameElements/Clonocells/ClonoHielera.h"

#include "game/States/GameState.h"

namespace game {
namespace {

constexpr SpecialTraits TRAITS{.cell = {.kind = CellKind::hielera,
                                        .name = "clono_hielera",
                                        .layer = Constants::CEL_HIELERA_Z,
                                        .size = {Constants::WIDTH_HIELERA, Constants::HEIGHT_HIELERA},
                                        .easyLives = 6,
                                        .hardLives = 8,
                                        .clips = "clono_hielera",
                                        .deathTint = 0x31F0F4},
                               .first = {Constants::LIVES_COLOR_CHANGE_1, 0xFFBAFE},
                               .last = {Constants::LIVES_COLOR_CHANGE_2, 0xF468F2},
                               .powerUpChance = 0.6};
constexpr int FLAME_DAMAGE = 2;

}  // namespace

ClonoHielera::ClonoHielera(GameState& level) : SpecialCell(level, TRAITS) {}

void ClonoHielera::endBouncing(bool floor) {
  // takeOff calls this after platform bounces and for snowballs too, so both have to be ruled out.
  if (floor && !nevada()) gameState.createClonoHielo(x);
}

std::optional<int> ClonoHielera::damageOf(const CellHit& hit) const {
  // Fire that is not a shot keeps its own damage.
  return hit.fire && hit.shot ? FLAME_DAMAGE : hit.damage;
}

}  // namespace game
