/*
 * Builds the JSON that commands answer with, in an ordered type whose keys stay in the order they
 * are added. The full state starts from the brief report and adds the level, then what can be seen
 * of the game, then the sounds taken from the driver.
 */
#include "drive/Report.h"

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "game/GameElements/CurrentLevelData.h"
#include "game/States/GameState.h"

namespace drive {
namespace {

Json reportLevel() {
  // The cast is unchecked and relies on the screen in LevelRole being a GameState. With no level
  // the pointer stays null, and the answer holds a JSON null.
  const auto* level = static_cast<const game::GameState*>(game::Main::currentScreen<game::LevelRole>());
  if (!level) return nullptr;
  const game::CurrentLevelData& record = level->currentLevelData;
  return {{"world", toText(record.world())}, {"number", record.level()},    {"state", toText(level->state)},
          {"wave", level->nCamada},          {"score", record.getScore(0)}, {"hearts", record.getHealth(0)}};
}

Json reportObjects(const engine::Engine& app) {
  // Made an array from the start, so that with nothing in play the answer is [] and not null.
  Json objects = Json::array();
  for (const auto& [name, position, velocity, animation] : objectsInPlay(app)) {
    objects.push_back({{"class", name},
                       {"x", position.x},
                       {"y", position.y},
                       {"vx", velocity.x},
                       {"vy", velocity.y},
                       {"animation", animation}});
  }
  return objects;
}

Json reportButtons(const engine::Engine& app) {
  Json buttons = Json::array();
  for (const auto& [texture, pixel] : visibleButtons(app)) {
    buttons.push_back({{"texture", texture}, {"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}});
  }
  return buttons;
}

}  // namespace

Json reportBriefly(const Driver& session) {
  return {{"screen", session.screenName()}, {"frame", session.app().frame()}};
}

Json reportState(Driver& session) {
  Json state = reportBriefly(session);
  state["level"] = reportLevel();
  state["objects"] = reportObjects(session.app());
  state["buttons"] = reportButtons(session.app());
  state["texts"] = visibleTexts(session.app());
  state["sounds"] = session.takeSounds();
  return state;
}

}  // namespace drive
