// What happens when a picture, sound or text is asked for and does not exist.
#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

enum class MissingPolicy {
  logOnce,  // The game: a player is better served by a gap than by a crash.
  fail,     // Tests and the driver.
};

struct MissingAsset : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void setMissingPolicy(MissingPolicy policy);

// `kind` is "picture", "clip", "sound", "text"... Throws MissingAsset under MissingPolicy::fail.
void reportMissing(std::string_view kind, std::string_view name);

}  // namespace engine
