/*
 * Looks up a cell pool by its kind through the pools' shared base, so that live cells can be
 * counted without knowing their types.
 */
#include "game/States/GameState.h"

namespace game {

ActorPools::ActorPools(GameState& host) : host_(host) {}

const PoolBase& ActorPools::cellPool(CellKind kind) const {
  // In the order of CellKind.
  const std::array<const PoolBase*, 10> pools{
      &clonocelulaMayorPool, &clonocelulaMediaPool, &clonocelulaMenorPool, &clonoMadrePool,
      &clonoEscupidoraPool,  &clonoCruzPool,        &clonoCanionPool,      &clonoBombaPool,
      &clonoHieleraPool,     &clonoVolcanicaPool};
  // The cast makes the enumerator's position the index; `at` throws for a kind outside the ten.
  return *pools.at(static_cast<std::size_t>(kind));
}

int ActorPools::liveCells() const {
  int count = 0;
  for (const CellKind kind : CELL_KINDS) count += cellPool(kind).liveCount();
  return count;
}

}  // namespace game
