/*
 * Reads the running game and copies what it finds into plain values. objectsInPlay walks the
 * objects of the current state, naming each by its dynamic type and its view's animation, while
 * the other two lists come from a search of the stage for visible buttons and texts.
 */
#include "drive/Sight.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/Engine.h"
#include "engine/display/AnimationSequence.h"
#include "engine/display/Button.h"
#include "engine/scene/PhysicsObject.h"
#include "engine/scene/State.h"

namespace drive {
namespace {

using namespace engine;

std::string_view animationIn(const DisplayObject& object) {
  if (const auto* animation = dynamic_cast<const AnimationSequence*>(&object))
    return animation->currentAnimation();
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    // Depth first: the first visible child with a named animation wins, whether the child is the
    // animation itself or holds it deeper down. Hidden children are passed over.
    for (const DisplayObject* child : sprite->children()) {
      if (const std::string_view name = animationIn(*child); child->visible && !name.empty()) return name;
    }
  }
  return {};
}

}  // namespace

std::string className(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  // Template arguments are cut first, as they may hold colons: a::B<c::D> gives a::B, then B.
  // Without a colon rfind gives npos, and npos + 1 is 0, which keeps the whole name.
  name = name.substr(0, name.find('<'));
  return std::string(name.substr(name.rfind(':') + 1));
}

std::vector<SeenObject> objectsInPlay(const Engine& app) {
  std::vector<SeenObject> seen;
  if (!app.state()) return seen;
  app.state()->forEachObject([&seen](GameObject& object) {
    const auto* moving = object.as<PhysicsObject>();
    seen.push_back({className(typeid(object)), object.position(), moving ? moving->velocity : Vec2{},
                    std::string(animationIn(object.view))});
  });
  return seen;
}

std::vector<SeenButton> visibleButtons(const Engine& app) {
  std::vector<SeenButton> seen;
  for (const Button* button : app.stage.findVisible<Button>()) {
    seen.push_back(
        {std::string(button->upState().name()), app.stage.toWindow(button->globalBounds().center())});
  }
  return seen;
}

std::vector<std::string> visibleTexts(const Engine& app) {
  std::vector<std::string> seen;
  for (const TextField* field : app.stage.findVisible<TextField>()) {
    if (!field->text.empty()) seen.push_back(field->text);
  }
  return seen;
}

}  // namespace drive
