// What can be seen of the running game, as plain values.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Engine;
}

namespace drive {

struct SeenObject {
  std::string className;
  engine::Vec2 position;  // In the screen's world.
  engine::Vec2 velocity;
  std::string animation;  // Of the first animation that its view shows, if any.
};

struct SeenButton {
  std::string texture;
  engine::Vec2 pixel;  // Its middle, in the window.
};

// Without its namespaces.
[[nodiscard]] std::string className(const std::type_info& type);

[[nodiscard]] std::vector<SeenObject> objectsInPlay(const engine::Engine& app);
// Both from back to front.
[[nodiscard]] std::vector<SeenButton> visibleButtons(const engine::Engine& app);
[[nodiscard]] std::vector<std::string> visibleTexts(const engine::Engine& app);

}  // namespace drive
