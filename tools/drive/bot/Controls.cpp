/*
 * Gathers a frame's wishes in a bitset, which commit() turns into triggers and empties.
 */
#include "drive/bot/Controls.h"

#include "engine/input/Input.h"

namespace drive {

using engine::Action;

void Controls::hold(Action action) { wanted_.set(static_cast<std::size_t>(action)); }

// Asks for nothing while the press lasts or has just ended, so commit() lets go in between.
void Controls::tap(Action action) {
  if (!input_.isOn(action, player_) && !input_.ended(action, player_)) hold(action);
}

void Controls::commit() {
  for (std::size_t index = 0; index < wanted_.size(); ++index) {
    const auto action = static_cast<Action>(index);
    wanted_[index] ? controller_.triggerOn(action) : controller_.triggerOff(action);
  }
  wanted_.reset();
}

}  // namespace drive
