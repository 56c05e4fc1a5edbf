/*
 * Gives the medium cell its traits and passes its rank and spare damage on to its small children.
 * It keeps the splitting rule of SplittingCell, so damage beyond the helmets leaves no children.
 */
#include "game/GameElements/Clonocells/ClonocelulaMedia.h"

#include "game/States/GameState.h"

namespace game {
namespace {

// The body reuses the big cell's clips at 0.75 of their scale, and the gear shrinks by the same
// 0.75.
constexpr CellTraits TRAITS{.kind = CellKind::media,
                            .name = "clonocelula_media",
                            .layer = Constants::CEL_MEDIA_Z,
                            .size = {Constants::WIDTH_MEDIA, Constants::HEIGHT_MEDIA},
                            .score = 80,
                            .maxVelocityY = static_cast<int>(Constants::MAX_VEL_MEDIA),
                            .hop = {1, 232},
                            .arkanoidHop = {1.5, 232},
                            .clips = "cel_mayor",
                            .artScale = 0.75,
                            .scaleDistinctive = 0.95 * 0.75,
                            .deadSound = "cel_media_divide"};

}  // namespace

ClonocelulaMedia::ClonocelulaMedia(GameState& level) : SplittingCell(level, TRAITS) {}

void ClonocelulaMedia::crearHijos() {
  // A soldier that ends at -1 lives still splits, as 1 - 1 = 0, and hands on 1 spare damage. At -2
  // it does not.
  gameState.createClonocelulasMenores(position(), rank(), spareDamage());
}

}  // namespace game
