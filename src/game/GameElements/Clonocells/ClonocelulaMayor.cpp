/*
 * Gives the big cell its traits and chooses its children from the damage left over after the
 * helmets. The rank passes to the children either way.
 */
#include "game/GameElements/Clonocells/ClonocelulaMayor.h"

#include "game/States/GameState.h"

namespace game {
namespace {

constexpr CellTraits TRAITS{.kind = CellKind::mayor,
                            .name = "clonocelula_mayor",
                            .layer = Constants::CEL_MAYOR_Z,
                            .size = {Constants::WIDTH_MAYOR, Constants::HEIGHT_MAYOR},
                            .score = 160,
                            .maxVelocityY = static_cast<int>(Constants::MAX_VEL_MAYOR),
                            .hop = {1, 248},
                            .arkanoidHop = {1.5, 248},
                            .clips = "cel_mayor"};

}  // namespace

ClonocelulaMayor::ClonocelulaMayor(GameState& level) : SplittingCell(level, TRAITS) {}

void ClonocelulaMayor::crearHijos() {
  // For a captain that ends at -1 lives the sum is 1 - 2 = -1, so medium cells come and take the
  // spare damage. At -3 it is 1, which gives small ones, and at -4 splits() is already false.
  if (damageBeyondHelmets() <= 0)
    return gameState.createClonocelulasMedias(position(), rank(), spareDamage());
  for (const double side : {-1, 1}) {
    gameState.createClonocelulasMenores({x + side * Constants::WIDTH_MEDIA / 2, y}, rank());
  }
}

}  // namespace game
