// One level played by the bot from start to end, from a save in which a player would have reached it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "drive/BotMode.h"

namespace drive {

class Driver;
class Session;

enum class Outcome { win, lose, stuck, crash };
constexpr auto wordsOf(Outcome) { return game::words("win", "lose", "stuck", "crash"); }

struct Trial {
  game::World world = game::World::Electronic;
  int level = 1;
  game::Difficulty difficulty = game::Difficulty::easy;
  std::uint64_t seed = 1;
  BotMode bot = BotMode::undying;
};

struct TrialResult {
  Outcome outcome = Outcome::crash;
  int frames = 0;
  int hits = 0;

  bool operator==(const TrialResult&) const = default;
};

// Wins every earlier level in the saved data, with the power-ups that they unlock, and starts this one. The
// special items of earlier levels have been found; its own is still owed.
void reachLevel(Driver& session, game::World world, int level, game::Difficulty difficulty);

// On a fresh session, made with the trial's seed. `onFrame` hears how things stand after each frame.
TrialResult play(Session& session, const Trial& trial,
                 const std::function<void(const TrialResult&)>& onFrame = {});

// One line of JSON.
[[nodiscard]] std::string report(const Trial& trial, const TrialResult& result);
// The arguments that make the driver play it again.
[[nodiscard]] std::string replayCommand(const Trial& trial);
// For people: how the running level stands, and what is in it.
[[nodiscard]] std::string describeLevel(const Session& session);

}  // namespace drive
