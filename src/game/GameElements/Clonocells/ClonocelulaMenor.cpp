/*
 * Gives the small cell its traits and makes it sink slowly while its death clip plays.
 */
#include "game/GameElements/Clonocells/ClonocelulaMenor.h"

namespace game {
namespace {

// The gear's factor of 0.5 is larger than the body's 0.425, so gear looks bigger on this cell than
// on the others.
constexpr CellTraits TRAITS{.kind = CellKind::menor,
                            .name = "clonocelula_menor",
                            .layer = Constants::CEL_MENOR_Z,
                            .size = {Constants::WIDTH_MENOR, Constants::HEIGHT_MENOR},
                            .score = 40,
                            .maxVelocityY = static_cast<int>(Constants::MAX_VEL_MENOR),
                            .hop = {1, 216},
                            .arkanoidHop = {1.5, 216},
                            .clips = "cel_mayor",
                            .artScale = 0.425,
                            .scaleDistinctive = 0.95 * 0.5,
                            .deadSound = "cel_menor_death"};
constexpr double SINKING = 0.1;  // Of its maximum speed, as it dies.

}  // namespace

ClonocelulaMenor::ClonocelulaMenor(GameState& level) : Clonocelula(level, TRAITS) {}

void ClonocelulaMenor::step() {
  Clonocelula::step();
  if (look.pose() != Pose::death) return;
  // perish() has zeroed the velocity, so the sinking speed is set here, after the base step, on
  // each frame of the pose. A burnt cell has another pose and does not sink.
  velocity.y = maxVelocityY() * SINKING;
  // RankGear::showDead() puts the idle pot back on at death, so it is hidden here.
  if (rank() == Rank::trapper) hideGear();
}

}  // namespace game
