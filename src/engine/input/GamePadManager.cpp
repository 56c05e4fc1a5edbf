/*
 * A press looks up the action bound to its control and triggers it through an InputController,
 * kept in pressed_ until the control is released.
 */
#include "engine/input/GamePadManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Missing.h"
#include "engine/input/Input.h"
#include "platform/Log.h"

namespace engine {

void GamePadManager::bind(platform::PadControl control, std::optional<Action> action) {
  bindings_[static_cast<std::size_t>(control)] = action;
}

void GamePadManager::configure(std::string_view json) {
  const auto entries = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  // Malformed JSON ends up here too, as parsing without exceptions yields a value that is no
  // object.
  if (!entries.is_object()) return reportMissing("configuration", "gamepad");
  for (const auto& [name, action] : entries.items()) {
    const auto control = platform::padControlNamed(name);
    // A string that names no action clears the binding; a value that is no string leaves it alone.
    if (control && action.is_string()) bind(*control, actionNamed(action.get<std::string>()));
  }
}

void GamePadManager::handle(const platform::PadConnectionEvent& event) {
  platform::log("gamepad {} {} channel 0", event.pad, event.connected ? "joined" : "left");
  pressed_.clear();
  input_.resetActions();
}

void GamePadManager::handle(const platform::PadEvent& event) {
  const std::pair key(event.pad, event.control);
  if (!event.pressed) {
    // Does not consult the bindings, so a control bound anew while pressed is still let go.
    pressed_.erase(key);
  } else if (const auto action = bindings_[static_cast<std::size_t>(event.control)]) {
    pressed_.try_emplace(key, input_).first->second.triggerOn(*action);
  }
}

}  // namespace engine
