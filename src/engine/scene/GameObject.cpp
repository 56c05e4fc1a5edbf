/*
 * Hangs the view inside a private placement sprite, so the place the engine sets never overwrites
 * the object's own scale or alpha.
 */
#include "engine/scene/GameObject.h"

namespace engine {

GameObject::GameObject(std::string objectName, int layer) : name(std::move(objectName)), group(layer) {
  placement_.addChild(view);
}

GameObject::~GameObject() = default;

}  // namespace engine
