// The actions of this frame, by channel (one to a player). Controllers switch them; the game asks.
#pragma once

#include <array>
#include <vector>

#include "engine/input/Action.h"

namespace engine {

class InputController;

// An action is in one phase at a time: started on its first frame, held on the later ones, ended on the
// frame after. A press shorter than a frame still starts on one frame and ends on the next.
class Input {
 public:
  static constexpr int CHANNELS = 3;
  static constexpr int ANY_CHANNEL = -1;

  [[nodiscard]] bool started(Action action, int channel = ANY_CHANNEL) const;
  [[nodiscard]] bool held(Action action, int channel = ANY_CHANNEL) const;
  [[nodiscard]] bool ended(Action action, int channel = ANY_CHANNEL) const;
  // Started or held.
  [[nodiscard]] bool isOn(Action action, int channel = ANY_CHANNEL) const;
  [[nodiscard]] bool anyOn(int channel = ANY_CHANNEL) const;

  // Drops every action without ending it. What is still pressed counts again only once pressed anew.
  void resetActions();
  // While disabled, nothing switches on.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  [[nodiscard]] bool enabled() const { return enabled_; }

  // Moves every action on to its next phase. The engine calls it at the end of each step.
  void endFrame();

 private:
  friend class InputController;

  enum class Phase { off, started, held, ended };

  struct Switch {
    Phase phase = Phase::off;
    std::vector<const InputController*> holders;
  };

  void hold(Action action, int channel, const InputController& holder);
  void release(Action action, int channel, const InputController& holder);
  [[nodiscard]] bool inPhase(Action action, int channel, Phase phase) const;

  std::array<std::array<Switch, ACTION_COUNT>, CHANNELS> switches_;
  bool enabled_ = true;
};

}  // namespace engine
