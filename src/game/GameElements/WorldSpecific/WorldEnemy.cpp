/*
 * Hands a hazard's body to the physics base and puts its shared flags back for each new use.
 */
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

#include "game/States/GameState.h"

namespace game {

WorldEnemy::WorldEnemy(GameState& level, std::string objectName, int layer, const BodyDef& def)
    : PhysicsObject(level, std::move(objectName), layer, def), gameState(level) {}

void WorldEnemy::startAt(Vec2 at) {
  setPosition(at);
  hurts = true;
  freezed = false;
}

}  // namespace game
