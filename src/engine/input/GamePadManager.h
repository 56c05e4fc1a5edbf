// Turns the controls of pads into actions. Every pad, the keyboard included, plays on channel 0.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/input/InputController.h"
#include "platform/Event.h"

namespace engine {

class GamePadManager {
 public:
  explicit GamePadManager(Input& input) : input_(input) {}

  void bind(platform::PadControl control, std::optional<Action> action);
  // Binds by a JSON object from control name to action name. Entries that name no control are notes.
  void configure(std::string_view json);

  // A pad that comes or goes resets every action.
  void handle(const platform::PadConnectionEvent& event);
  void handle(const platform::PadEvent& event);

 private:
  Input& input_;
  std::array<std::optional<Action>, platform::PAD_CONTROL_COUNT> bindings_;
  // Each pressed control holds its action by itself, so that two that share one do not release each other.
  std::map<std::pair<int, platform::PadControl>, InputController> pressed_;
};

}  // namespace engine
