#include "drive/Script.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "drive/Arguments.h"
#include "drive/LevelPopUps.h"
#include "drive/MenuPopUps.h"
#include "drive/Report.h"
#include "drive/Session.h"
#include "drive/Spawn.h"
#include "game/States/GameState.h"

namespace drive {
namespace {

// `open SplashState video` and `open SlideState video` play their films.
void openByName(Session& session, Arguments& words) {
  const std::string name = words.word();
  if (const auto screen = game::fromText<game::ScreenId>(name)) {
    if (words.size() == 0) return session.open(*screen);
    if (const std::string how = words.word(); how != "video")
      throw Error("a screen opens only with video, not " + how);
    return session.open(*screen, {.video = true});
  }
  if (!openLevelPopUp(session, name) && !openMenuPopUp(session, name)) throw Error("not a screen: " + name);
}

// `survival coop` is played by two heroes.
void startSurvival(Session& session, Arguments& words) {
  if (words.size() == 0) return session.survival();
  if (const std::string how = words.word(); how != "coop")
    throw Error("survival takes only coop, not " + how);
  session.survival(true);
}

void startLevel(Session& session, Arguments& words) {
  const auto world = words.oneOf<game::World>("world");
  session.level(world, words.count());
}

template <void (Session::*touch)(int, engine::Vec2)>
void touchWith(Session& session, Arguments& words) {
  const int finger = words.count();
  (session.*touch)(finger, words.point());
}

void shiftClock(Session& session, Arguments& words) {
  session.machine.clock += std::chrono::round<std::chrono::milliseconds>(engine::Seconds(words.number()));
}

void giveToHero(Session& session, Arguments& words) {
  give(session.screen<game::GameState>(), words.oneOf<game::PowerUpId>("power-up"));
}

struct Command {
  std::string_view name;
  // Takes its arguments from the words; any that it leaves are an error.
  void (*run)(Session&, Arguments&);
  Json (*answer)(Session&) = [](Session& session) { return reportBriefly(session); };
};

constexpr Command COMMANDS[] = {
    {"frames", [](Session& session, Arguments& words) { session.frames(words.count()); }},
    {"until", [](Session& session, Arguments& words) { session.until(words.word()); }},
    {"open", openByName},
    {"level", startLevel},
    {"survival", startSurvival},
    {"tap", [](Session& session, Arguments& words) { session.tap(words.point()); }},
    {"down", touchWith<&Session::down>},
    {"move", touchWith<&Session::move>},
    {"up", [](Session& session, Arguments& words) { session.up(words.count()); }},
    {"press", [](Session& session, Arguments& words) { session.press(words.control()); }},
    {"release", [](Session& session, Arguments& words) { session.release(words.control()); }},
    {"back", [](Session& session, Arguments&) { session.back(); }},
    {"background", [](Session& session, Arguments&) { session.background(); }},
    {"foreground", [](Session& session, Arguments&) { session.foreground(); }},
    {"clock", shiftClock},
    {"spawn", [](Session& session, Arguments& words) { spawn(session.screen<game::GameState>(), words); }},
    {"give", giveToHero},
    {"bot", [](Session& session, Arguments& words) { session.bot(words.oneOf<BotMode>("bot")); }},
    {"shot", [](Session& session, Arguments& words) { session.shot(words.word()); }},
    {"state", [](Session&, Arguments&) {}, reportState},
};

Json execute(Session& session, Arguments& words) {
  const std::string name = words.word();
  const auto* command = std::find_if(std::begin(COMMANDS), std::end(COMMANDS),
                                     [&](const Command& command) { return command.name == name; });
  if (command == std::end(COMMANDS)) throw Error("unknown command: " + name);
  command->run(session, words);
  if (words.size() > 0) throw Error("too many arguments for " + name);
  // Whoever reads the answer may look at the saved file next.
  session.machine.saveFolder().wait();
  return command->answer(session);
}

void write(std::ostream& answers, const Json& answer) {
  answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace

void writeError(std::ostream& answers, const std::exception& error) {
  write(answers, {{"error", error.what()}});
}

bool runScript(const platform::HeadlessOptions& options, std::uint64_t seed, std::istream& script,
               std::ostream& answers) try {
  Session session(options, seed);
  session.app().settleState();
  for (std::string line; std::getline(script, line);) {
    Arguments words(line);
    if (words.size() > 0 && !line.starts_with('#')) write(answers, execute(session, words));
  }
  return true;
} catch (const std::exception& error) {
  writeError(answers, error);
  return false;
}

}  // namespace drive
