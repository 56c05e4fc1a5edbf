/*
 * Each action on each channel has a phase and a list of the controllers that hold it. Controllers
 * change both through hold and release, and endFrame then moves the phases on, so a start or an
 * end can be seen for one frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

bool Input::started(Action action, int channel) const { return inPhase(action, channel, Phase::started); }

bool Input::held(Action action, int channel) const { return inPhase(action, channel, Phase::held); }

bool Input::ended(Action action, int channel) const { return inPhase(action, channel, Phase::ended); }

bool Input::isOn(Action action, int channel) const {
  return started(action, channel) || held(action, channel);
}

bool Input::anyOn(int channel) const {
  for (std::size_t action = 0; action < ACTION_COUNT; ++action) {
    if (isOn(static_cast<Action>(action), channel)) return true;
  }
  return false;
}

void Input::resetActions() { switches_ = {}; }

void Input::endFrame() {
  for (auto& channel : switches_) {
    for (auto& [phase, holders] : channel) {
      // Tested before started: the other way round, a press shorter than a frame would go from
      // started through ended to off at once, and its end would not be seen.
      if (phase == Phase::ended) phase = Phase::off;
      if (phase == Phase::started) phase = holders.empty() ? Phase::ended : Phase::held;
    }
  }
}

void Input::hold(Action action, int channel, const InputController& holder) {
  if (!enabled_) return;
  auto& [phase, holders] = switches_.at(channel)[static_cast<std::size_t>(action)];
  // Only the first holder starts the action; another that joins does not restart it.
  if (holders.empty()) phase = Phase::started;
  if (std::find(holders.begin(), holders.end(), &holder) == holders.end()) holders.push_back(&holder);
}

void Input::release(Action action, int channel, const InputController& holder) {
  auto& [phase, holders] = switches_.at(channel)[static_cast<std::size_t>(action)];
  std::erase(holders, &holder);
  // An action released while still started keeps that phase, and endFrame turns it to ended.
  if (holders.empty() && phase == Phase::held) phase = Phase::ended;
}

bool Input::inPhase(Action action, int channel, Phase phase) const {
  const auto matches = [&](const auto& row) { return row[static_cast<std::size_t>(action)].phase == phase; };
  // A channel other than ANY_CHANNEL must be from 0 to CHANNELS - 1, or at() throws.
  return channel == ANY_CHANNEL ? std::any_of(switches_.begin(), switches_.end(), matches)
                                : matches(switches_.at(channel));
}

}  // namespace engine
