// The two long runs, for what shows only with time: a rare crash, a leak.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "game/Words.h"
#include "platform/HeadlessPlatform.h"

namespace drive {

// Prints one line of JSON, with the frames spent on each screen.
void runMonkey(const platform::HeadlessOptions& options, std::uint64_t seed, int frames, int drawEvery,
               std::ostream& line);

// Prints a line of JSON for each minute of Survival. Throws Error if the undying bot dies.
void survive(const platform::HeadlessOptions& options, std::uint64_t seed, game::Difficulty difficulty,
             int minutes, std::ostream& lines);

// Starts and draws levels of every world in turn, and prints the memory after each round of worlds.
void changeLevels(const platform::HeadlessOptions& options, std::uint64_t seed, int changes,
                  std::ostream& lines);

}  // namespace drive
