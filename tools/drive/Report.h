// The answer to the `state` command.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace drive {

class Driver;

using Json = nlohmann::ordered_json;

// The screen's name and the frame: what every command answers.
[[nodiscard]] Json reportBriefly(const Driver& session);
// Also the level, objects, buttons and texts, and the sounds since the last such report.
[[nodiscard]] Json reportState(Driver& session);

}  // namespace drive
