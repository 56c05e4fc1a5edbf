// The base of the short-lived pictures and words of play that belong to no actor.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/Constants.h"

namespace game {

class GameState;

class Fx : public GameObject {
 protected:
  explicit Fx(std::string id = {}) : GameObject(std::move(id), Constants::FX_Z) {}

  void placeOnPixel(Vec2 at) { setPosition({std::round(at.x), std::round(at.y)}); }
};

}  // namespace game
