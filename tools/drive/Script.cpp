/*
 * Turns a line of text into a call on the driver and one line of JSON. An Order looks its first
 * word up in the COMMANDS table, whose rows hold function pointers for the phases of a command,
 * and advance carries it through its stages: fetch the start-up files, fetch the command's own,
 * start, run frames, answer. What advance could not finish stays in the order's fields, so the
 * caller repeats the call until it returns true. Exceptions thrown on the way become the answer.
 * runScript does this for a whole stream, one order after another on a single session.
 */
#include "drive/Script.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "drive/Arguments.h"
#include "drive/Bench.h"
#include "drive/LevelPopUps.h"
#include "drive/MenuPopUps.h"
#include "drive/Report.h"
#include "drive/Session.h"
#include "drive/Spawn.h"
#include "game/States/GameState.h"
#include "game/States/QuickStart.h"

namespace drive {
namespace {

// `open SplashState video` and `open SlideState video` play their films.
void openByName(Driver& session, Arguments& words) {
  // The name is tried as a screen first and only then as a pop-up of the level or the menus, so a
  // screen's name wins.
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
void startSurvival(Driver& session, Arguments& words) {
  if (words.size() == 0) return session.survival();
  if (const std::string how = words.word(); how != "coop")
    throw Error("survival takes only coop, not " + how);
  session.survival(true);
}

void startLevel(Driver& session, Arguments& words) {
  const auto world = words.oneOf<game::World>("world");
  session.level(world, words.count());
}

template <void (Driver::*touch)(int, engine::Vec2)>
void touchWith(Driver& session, Arguments& words) {
  // Read in a statement of its own, because C++ leaves the order of a call's arguments open and
  // the finger's word stands before the point's.
  const int finger = words.count();
  (session.*touch)(finger, words.point());
}

void shiftClock(Driver& session, Arguments& words) {
  session.shiftClock(std::chrono::round<std::chrono::milliseconds>(engine::Seconds(words.number())));
}

void giveToHero(Driver& session, Arguments& words) {
  give(session.screen<game::GameState>(), words.oneOf<game::PowerUpId>("power-up"));
}

// The data files that `open NAME` reads beyond those of the start-up.
game::AssetSet filesToOpen(Arguments words) {
  // The words are a copy, so taking the name here leaves it in the order's own words for
  // openByName.
  const std::string name = words.word();
  if (const auto screen = game::fromText<game::ScreenId>(name)) return game::QuickStart::filesOf(*screen);
  // A pop-up of the menus or of Survival.
  game::AssetSet files = game::menuSet();
  // The name is not looked up among the pop-ups here, so both sets are fetched, and a wrong name
  // fails only later, in openByName.
  const game::AssetSet survival = game::gameSet(game::World::Survival);
  files.insert(files.end(), survival.begin(), survival.end());
  return files;
}

game::AssetSet filesOfSurvival(Arguments words) {
  // The size is tested first, since plain survival has no word to read. A word other than coop is
  // left for startSurvival to reject.
  const bool coop = words.size() > 0 && words.word() == "coop";
  return game::QuickStart::filesOf(game::ScreenId::SurvivalGameState, {.coop = coop});
}

}  // namespace

// A command takes its arguments from the words; any that it leaves are an error.
struct Command {
  std::string_view name;
  // For the pointers that default to null, null means that the command skips that phase; Order
  // tests each before calling it.
  void (*run)(Driver&, Arguments&) = nullptr;
  Json (*answer)(Driver&) = [](Driver& session) { return reportBriefly(session); };
  // The data files that it reads, which must be there before it runs.
  game::AssetSet (*reads)(Arguments words) = nullptr;
  // Commands that run many frames say how many, or until which screen, and are run a few frames at a time.
  int (*framesToRun)(Arguments&) = nullptr;
  std::string (*screenToAwait)(Arguments&) = nullptr;
  // Commands that measure answer with their figures rather than with the state.
  std::string (*measure)(Driver&, Arguments&) = nullptr;
};

namespace {

// Rows without designators fill name, run and answer in that order, so moving those fields would
// break them.
constexpr Command COMMANDS[] = {
    {.name = "frames", .framesToRun = [](Arguments& words) { return words.count(); }},
    {.name = "until", .screenToAwait = [](Arguments& words) { return words.word(); }},
    {.name = "open", .run = openByName, .reads = filesToOpen},
    {.name = "level",
     .run = startLevel,
     .reads =
         [](Arguments words) { return game::QuickStart::filesOfLevel(words.oneOf<game::World>("world")); }},
    {.name = "survival", .run = startSurvival, .reads = filesOfSurvival},
    {"tap", [](Driver& session, Arguments& words) { session.tap(words.point()); }},
    {"down", touchWith<&Driver::down>},
    {"move", touchWith<&Driver::move>},
    {"up", [](Driver& session, Arguments& words) { session.up(words.count()); }},
    {"press", [](Driver& session, Arguments& words) { session.press(words.control()); }},
    {"release", [](Driver& session, Arguments& words) { session.release(words.control()); }},
    {"back", [](Driver& session, Arguments&) { session.back(); }},
    {"background", [](Driver& session, Arguments&) { session.background(); }},
    {"foreground", [](Driver& session, Arguments&) { session.foreground(); }},
    {"clock", shiftClock},
    {"spawn", [](Driver& session, Arguments& words) { spawn(session.screen<game::GameState>(), words); }},
    {"give", giveToHero},
    {"bot", [](Driver& session, Arguments& words) { session.bot(words.oneOf<BotMode>("bot")); }},
    {"shot", [](Driver& session, Arguments& words) { session.shot(words.word()); }},
    {"state", [](Driver&, Arguments&) {}, reportState},
    {.name = "bench",
     .reads = [](Arguments words) { return filesOfBench(benchPlanOf(words)); },
     .measure = [](Driver& session, Arguments& words) { return benchLine(session, benchPlanOf(words)); }},
};

// Indent -1 keeps the JSON on one line, as the protocol needs, and replace puts U+FFFD for invalid
// UTF-8, where the default handler would throw.
std::string lineOf(const Json& answer) { return answer.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

void writeError(std::ostream& answers, const std::exception& error) {
  answers << lineOf({{"error", error.what()}}) << std::endl;
}

Order::Order(Driver& driver, const std::string& line) : driver_(driver), words_(line) {
  // Such a line is done at once with an empty answer, which runScript does not print.
  if (words_.size() == 0 || line.starts_with('#')) stage_ = Stage::done;
}

// The try covers the whole body, so an unknown command, a bad argument or an exception from the
// game ends the order with an error answer and true.
bool Order::advance(int budget) try {
  if (stage_ == Stage::done) return true;
  if (!command_) {
    name_ = words_.word();
    command_ = std::find_if(std::begin(COMMANDS), std::end(COMMANDS),
                            [this](const Command& command) { return command.name == name_; });
    if (command_ == std::end(COMMANDS)) throw Error("unknown command: " + name_);
    stage_ = command_->reads ? Stage::fetchingStartUp : Stage::starting;
  }
  if (!dataHaveCome()) return false;
  if (stage_ == Stage::starting) start();

  if (framesLeft_ > 0) {
    const int now = std::min(framesLeft_, budget);
    driver_.frames(now);
    // With 10 frames left and a budget of 4, three calls run 4, 4 and 2; the first two return
    // false.
    if ((framesLeft_ -= now) > 0) return false;
  }
  if (!awaited_.empty() && !driver_.until([this] { return driver_.showing(awaited_); }, waited_, budget))
    return false;
  // Whoever reads the answer may look at the saved file next.
  driver_.app().machine.saveFolder().wait();
  // Taken only now, so that the answer shows the game after the last frame.
  finish(measured_.empty() ? lineOf(command_->answer(driver_)) : measured_);
  return true;
} catch (const std::exception& error) {
  finish(lineOf({{"error", error.what()}}), true);
  return true;
}

void Order::start() {
  if (command_->run) command_->run(driver_, words_);
  if (command_->measure) measured_ = command_->measure(driver_, words_);
  if (command_->framesToRun) framesLeft_ = command_->framesToRun(words_);
  if (command_->screenToAwait) awaited_ = command_->screenToAwait(words_);
  // Tested after the calls above, because they are what takes the words; the command has run by
  // then.
  if (words_.size() > 0) throw Error("too many arguments for " + name_);
  stage_ = Stage::running;
}

// The start-up's files come first, since which files a screen reads may depend on the saved data.
bool Order::dataHaveCome() {
  platform::DataFiles& files = driver_.app().machine.dataFiles();
  // Goes round once for each fetching stage. After a false return the next call resumes at the
  // same stage, with the ticket kept in fetching_.
  while (stage_ == Stage::fetchingStartUp || stage_ == Stage::fetching) {
    if (!fetching_) {
      fetching_ = files.fetch(stage_ == Stage::fetchingStartUp ? game::QuickStart::startUpFiles()
                                                               : command_->reads(words_));
    }
    if (files.arrived(*fetching_) < 1) return false;
    // Without this the second stage would test the start-up's ticket and never ask for the
    // command's own files.
    fetching_.reset();
    if (stage_ == Stage::fetchingStartUp) game::QuickStart::startUp();
    stage_ = stage_ == Stage::fetchingStartUp ? Stage::fetching : Stage::starting;
  }
  return true;
}

void Order::finish(const std::string& answer, bool failed) {
  answer_ = answer;
  failed_ = failed;
  stage_ = Stage::done;
}

bool runScript(const platform::HeadlessOptions& options, std::uint64_t seed, std::istream& script,
               std::ostream& answers) try {
  Session session(options, seed);
  session.app().settleState();
  for (std::string line; std::getline(script, line);) {
    Order order(session, line);
    while (!order.advance(std::numeric_limits<int>::max())) {
    }
    if (!order.answer().empty()) answers << order.answer() << std::endl;
    if (order.failed()) return false;
  }
  return true;
} catch (const std::exception& error) {
  // Reached by what is thrown outside advance, such as by building the session, since advance
  // catches its own.
  writeError(answers, error);
  return false;
}

}  // namespace drive
