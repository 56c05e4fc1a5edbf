/*
 * Makes jobs that pass configuration files on unchanged, after checking that each parses as a JSON
 * object.
 */
#include "bake/config/ConfigJobs.h"

#include <nlohmann/json.hpp>

#include "bake/core/Digest.h"
#include "bake/core/Error.h"

namespace bake {
namespace {

Job copyJson(const fs::path& file, const std::string& destination) {
  const std::string text = readFile(file);
  // The destination is part of the key, so the two jobs made from gamepad.json differ. The text is
  // captured by copy because the job runs after this function has returned.
  return {digest({destination, text}), [=] {
            try {
              if (!nlohmann::json::parse(text).is_object()) throw Error(file, "is not a JSON object");
            } catch (const nlohmann::json::exception& error) {
              throw Error(file, error.what());
            }
            return Outputs{{destination, text}};
          }};
}

}  // namespace

std::vector<Job> configJobs(const fs::path& assets) {
  const fs::path gamepad = assets / "gamepad.json";
  std::vector<Job> jobs{copyJson(gamepad, EMBEDDED_FOLDER + "gamepad.json"),
                        copyJson(gamepad, DATA_FOLDER + "joystick_config.txt"),
                        copyJson(assets / "services.json", EMBEDDED_FOLDER + "services.json")};
  for (const fs::path& file : listFiles(assets / "particles", ".json")) {
    // Just the file name is kept, so particles land directly in the embedded folder.
    jobs.push_back(copyJson(file, EMBEDDED_FOLDER + file.filename().string()));
  }
  return jobs;
}

}  // namespace bake
