#include "drive/Bench.h"

#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

#include <GLES2/gl2.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#endif

#include "drive/Arguments.h"
#include "drive/Autopilot.h"
#include "drive/Session.h"
#include "drive/Spawn.h"
#include "drive/Trial.h"
#include "engine/display/Renderer.h"
#include "game/Levels/BossWorld/Level_001.h"
#include "game/Main.h"
#include "game/States/GameState.h"
#include "game/States/LoaderStates/Loaders.h"
#include "game/States/QuickStart.h"

namespace drive {
namespace {

using namespace game;

constexpr int LOGIC_FRAMES = 6000;
constexpr int DRAWN_FRAMES = 120;
constexpr int WARM_UP_FRAMES = 60;  // The first ones decode frames and compile shaders.
constexpr platform::ScreenSize BACKGROUND_SIZE{960, 540};
// Into the first fight, when the giant has come down and the rays have begun.
constexpr int BOSS_FIGHT_FRAMES = 10 * engine::STEPS_PER_SECOND;
// Late enough for the heaviest waves. The scene begins there: the minutes before are stepped without a
// picture but for a frame every half second, untimed, which decodes what came up meanwhile, as the frames of
// play would have.
constexpr int SURVIVAL_FRAMES = 4 * 60 * engine::STEPS_PER_SECOND;
constexpr int SURVIVAL_DRAWN_EVERY = engine::STEPS_PER_SECOND / 2;
// The end pop-up's level is played to its end, stepped so too; a bot that has not won it by then has failed.
constexpr int LONGEST_LEVEL = 10 * 60 * engine::STEPS_PER_SECOND;

constexpr std::array CROWD{"ClonocelulaMayor",
                           "ClonocelulaMedia rank=soldier",
                           "ClonoEscupidora",
                           "ClonocelulaMenor",
                           "ClonocelulaMayor rank=captain",
                           "ClonoCruz",
                           "ClonocelulaMedia rank=armored",
                           "ClonocelulaMenor"};

using Samples = std::vector<double>;  // Seconds.

template <class Work>
double timed(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

double mean(const Samples& samples) {
  return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double percentile(Samples samples, std::size_t percent) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() * percent / 100];
}

// Shows the picture, and waits until the GPU has drawn it, so that its work counts in the frame's time. A
// browser's glFinish only flushes, so there a pixel is read back, which waits for every draw before it.
void finishFrame(platform::Platform& machine) {
  machine.endFrame();
#ifdef __EMSCRIPTEN__
  std::array<std::uint8_t, 4> pixel{};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
#else
  glFinish();
#endif
}

// After a frame that the game drew, what is left of its step: where the machine has no threads, as in a
// page, the game decodes and stores the pictures asked ahead in it, as its loop lets it between two frames. A
// frame that took longer than its step leaves no such time. Answers the seconds by which decoding and storing
// a picture ran past the step, which delay the next frame as a longer frame would.
double rest(Driver& session, std::chrono::steady_clock::time_point frameStart) {
  const auto deadline =
      frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(engine::STEP);
  const auto began = std::chrono::steady_clock::now();
  session.app().idle(deadline);
  return overrun(deadline, began, std::chrono::steady_clock::now());
}

// One full-screen textured quad in the scene's window.
class BareWindow {
 public:
  explicit BareWindow(platform::Platform& machine) : machine_(machine) {
    machine.beginFrame();
    picture_ = std::make_unique<platform::GpuTexture>(
        platform::Bitmap(BACKGROUND_SIZE.width, BACKGROUND_SIZE.height, OPAQUE));
    batcher_ = std::make_unique<platform::Batcher>();
  }

  // Seconds.
  double drawFrame() {
    const platform::ScreenSize size = machine_.screenSize();
    const int width = size.width, height = size.height;
    const auto corner = [&](float u, float v) {
      return platform::Vertex{u * static_cast<float>(width), v * static_cast<float>(height), u, v, OPAQUE};
    };
    return timed([&] {
      batcher_->begin(width, height, {});
      batcher_->add({.texture = picture_.get(), .blend = platform::Blend::none},
                    {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
      batcher_->end();
      finishFrame(machine_);
    });
  }

 private:
  static constexpr platform::Rgba OPAQUE{255, 255, 255, 255};

  platform::Platform& machine_;
  std::unique_ptr<platform::GpuTexture> picture_;
  std::unique_ptr<platform::Batcher> batcher_;
};

struct Drawing {
  Samples frames;     // Of the measured frames, after the warm-up.
  Samples bare;       // Of the bare window, a frame after each of those.
  double worst = 0;   // Of every frame from the first, with its logic and the wait it left the next one.
  double memory = 0;  // Megabytes.
};

// Seconds.
struct FrameTimes {
  double logic = 0;
  double draw = 0;
  double late = 0;  // By which the next frame could not start when its step came.
};

// `timeOneFrame` draws a frame and answers its `FrameTimes`. The frames before `ready` answers are drawn and
// count only for the worst. The bare window takes turns with the measured frames, so that both meet the same
// load on the machine.
template <class Draw>
Drawing measureDrawing(Draw timeOneFrame, BareWindow& bare, const std::function<bool()>& ready) {
  Drawing drawing;
  const auto frame = [&] {
    const FrameTimes times = timeOneFrame();
    drawing.worst = std::max(drawing.worst, times.logic + times.draw + times.late);
    return times.draw;
  };
  while (!ready()) frame();
  for (int count = 0; count < WARM_UP_FRAMES; ++count) frame();
  for (int count = 0; count < DRAWN_FRAMES; ++count) {
    drawing.frames.push_back(frame());
    drawing.bare.push_back(bare.drawFrame());
  }
  drawing.memory = residentMemory();
  return drawing;
}

// Steps the game with the undying bot at the controls, and keeps the arena filled with `cells` cells once
// the level has begun to send its own. Only the game's own step is timed, not the bot's thinking.
class Player {
 public:
  explicit Player(Driver& session, int cells = 0)
      : session_(session), cells_(cells), pilot_(session, BotMode::undying, 1) {}

  [[nodiscard]] bool crowded() const { return level().liveCells() > 0; }

  double timeStep() {
    while (cells_ > 0 && crowded() && level().liveCells() < cells_) {
      spawn(level(), fmt::format("{} x={} y=40 direction=random", CROWD[made_++ % CROWD.size()],
                                 40 + random_.below(400)));
    }
    pilot_.beforeFrame();
    return timed([this] { session_.frames(1); });
  }

 private:
  [[nodiscard]] GameState& level() const { return session_.screen<GameState>(); }

  Driver& session_;
  int cells_;
  Autopilot pilot_;
  Random random_{1};
  std::size_t made_ = 0;
};

// A scene is come to as a player comes to it: through its loading screen, drawn, in which the game gets the
// scene's pictures ready. Answers the seconds of the step that opened the scene, in which it set itself up:
// the logic of its first frame, which is left to the measure to draw.
template <class Loader, class... Arguments>
double comeThroughLoading(Driver& session, Arguments... arguments) {
  Main::open<Loader>(arguments...);
  session.frames(1);
  const std::string loader = session.screenName();
  double opening = 0;
  while (session.screenName() == loader) {
    const auto start = std::chrono::steady_clock::now();
    session.app().render();
    finishFrame(session.app().machine);
    rest(session, start);
    opening = timed([&] { session.frames(1); });
  }
  return opening;
}

// Brings the scene to its first frame. Answers the step of one frame, and whether the measured frames may
// begin. Only the loading screen before it is drawn, and a frame now and then of a long way to it.
struct Scene {
  std::function<double()> step;
  std::function<bool()> ready = [] { return true; };
  // The seconds of the step that opened the scene, where its first frame is drawn right after it.
  std::optional<double> opening;
};

Scene setUp(Driver& session, const BenchPlan& plan, std::unique_ptr<Player>& player) {
  double opening = 0;
  const auto play = [&](World world, int level, int cells) {
    reachLevel(session, world, level, Difficulty::normal);
    if (world == World::Survival) {
      opening = comeThroughLoading<LoaderSurvivalGameState>(session);
    } else {
      opening = comeThroughLoading<LoaderGameState>(session, world, level);
    }
    player = std::make_unique<Player>(session, cells);
    return [&player] { return player->timeStep(); };
  };
  switch (plan.scene) {
    case BenchScene::play: {
      Scene scene{play(plan.world, plan.level, plan.cells)};
      scene.ready = [&player, waited = 0]() mutable {
        if (player->crowded()) return true;
        if (++waited == Driver::PATIENCE) throw Error("no cell ever came");
        return false;
      };
      scene.opening = opening;
      return scene;
    }
    case BenchScene::boss: {
      // Drawn from the level's first frame, as play is: the frames until the fight count for the worst.
      Scene scene{play(World::Boss, 1, 0)};
      scene.ready = [finale = &session.screen<Levels::BossWorld::Level_001>(), waited = 0,
                     fought = 0]() mutable {
        if (!finale->clonoBossGiant) {
          if (++waited == Driver::PATIENCE) throw Error("the first boss never came");
          return false;
        }
        return ++fought > BOSS_FIGHT_FRAMES;
      };
      scene.opening = opening;
      return scene;
    }
    case BenchScene::survival: {
      Scene scene{play(World::Survival, 0, 0)};
      for (int frame = 1; frame <= SURVIVAL_FRAMES; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        scene.step();
        if (frame % SURVIVAL_DRAWN_EVERY != 0) continue;
        session.app().render();
        finishFrame(session.app().machine);
        rest(session, start);
      }
      return scene;
    }
    case BenchScene::popup: {
      // The level is played to its end by the undying bot, and the pop-up opens as it does for a player:
      // the level is drawn from its first frame until its play has begun, then stepped as Survival is
      // until it is won, and drawn in every frame from the one of the step that won it, those until the
      // pop-up opens counting for the worst. The pop-up opens in a step of the game, and so in that of the
      // frame that first shows it.
      Scene scene{play(plan.world, plan.level, 0)};
      scene.opening = opening;
      auto won = std::make_shared<std::optional<double>>();  // The seconds of that step, until drawn.
      scene.ready = [&session, step = scene.step, won, waited = 0]() mutable {
        auto& level = session.screen<GameState>();
        if (!level.thingsStarted) {
          if (++waited == Driver::PATIENCE) throw Error("the level never began");
          return false;
        }
        for (int frame = 1; level.state == LevelState::normal; ++frame) {
          if (frame == LONGEST_LEVEL) throw Error("the bot did not win the level");
          const auto start = std::chrono::steady_clock::now();
          const double seconds = step();
          if (level.state != LevelState::normal) {
            *won = seconds;
            waited = 0;
            break;
          }
          if (frame % SURVIVAL_DRAWN_EVERY != 0) continue;
          session.app().render();
          finishFrame(session.app().machine);
          rest(session, start);
        }
        if (level.state != LevelState::win) throw Error("the bot lost the level");
        if (!level.popUpEndAdded && ++waited == Driver::PATIENCE) throw Error("the end pop-up did not open");
        return level.popUpEndAdded;
      };
      scene.step = [step = scene.step, won] {
        return won->has_value() ? *std::exchange(*won, std::nullopt) : step();
      };
      return scene;
    }
    case BenchScene::menu:
      QuickStart::startUp();
      opening = comeThroughLoading<LoaderMenuState>(session);
      return {.step = [&session] { return timed([&] { session.frames(1); }); }, .opening = opening};
  }
  return {[&session] { return timed([&] { session.frames(1); }); }};
}

}  // namespace

double overrun(std::chrono::steady_clock::time_point stepEnds,
               std::chrono::steady_clock::time_point workBegan,
               std::chrono::steady_clock::time_point workEnded) {
  // Where the frame ran past its step, that part of it is the frame's own.
  return std::max(0.0, Seconds(workEnded - std::max(stepEnds, workBegan)).count());
}

double residentMemory() {
#ifdef __EMSCRIPTEN__
  // The page's own memory is the program's heap.
  return static_cast<double>(emscripten_get_heap_size()) / (1 << 20);
#else
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
#endif
}

BenchPlan benchPlanOf(Arguments& words) {
  BenchPlan plan;
  while (words.size() > 0) {
    const std::string option = words.word();
    if (option == "--scene") {
      plan.scene = words.oneOf<BenchScene>("scene");
    } else if (option == "--world") {
      plan.world = words.oneOf<World>("world");
    } else if (option == "--level") {
      plan.level = words.count();
    } else if (option == "--cells") {
      plan.cells = words.count();
    } else {
      throw Error("bench takes --scene, --world, --level and --cells, not " + option);
    }
  }
  return plan;
}

// The loading screens show the menu's pictures too.
AssetSet filesOfBench(const BenchPlan& plan) {
  AssetSet files = menuSet();
  const auto add = [&files](const AssetSet& more) { files.insert(files.end(), more.begin(), more.end()); };
  switch (plan.scene) {
    case BenchScene::play:
    case BenchScene::popup: add(QuickStart::filesOfLevel(plan.world)); break;
    case BenchScene::boss: add(QuickStart::filesOfLevel(World::Boss)); break;
    case BenchScene::survival: add(QuickStart::filesOf(ScreenId::SurvivalGameState)); break;
    case BenchScene::menu: break;
  }
  return files;
}

std::string benchLine(Driver& session, const BenchPlan& plan) {
  platform::Platform& machine = session.app().machine;
  BareWindow bare(machine);
  for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) bare.drawFrame();
  const double bareMemory = residentMemory();

  // The game has drawn a screen before the scene's, as in play, so that the frames a scene draws reach the
  // GPU at the density the window needs.
  session.app().render();
  finishFrame(machine);
  std::unique_ptr<Player> player;
  Scene scene = setUp(session, plan, player);

  Samples logic;
  int drawCalls = 0;
  const Drawing full = measureDrawing(
      [&] {
        const auto start = std::chrono::steady_clock::now();
        // The first frame drawn shows the step that opened the scene, as the game's loop draws after it.
        logic.push_back(scene.opening ? *std::exchange(scene.opening, std::nullopt) : scene.step());
        const double draw = timed([&] {
          drawCalls = std::max(drawCalls, session.app().render().drawCalls());
          finishFrame(machine);
        });
        return FrameTimes{.logic = logic.back(), .draw = draw, .late = rest(session, start)};
      },
      bare, scene.ready);
  if (plan.scene == BenchScene::play) {
    logic.resize(LOGIC_FRAMES);
    std::generate(logic.begin(), logic.end(), scene.step);
  }

  const auto [width, height] = machine.screenSize();
  return fmt::format(R"({{"scene":"{}","size":"{}x{}","logic_us_mean":{:.1f},"logic_us_p99":{:.1f},)"
                     R"("draw_ms":{:.2f},"draw_p99_ms":{:.2f},"worst_ms":{:.2f},"bare_draw_ms":{:.2f},)"
                     R"("draw_calls":{},"rss_mb":{:.1f},"bare_rss_mb":{:.1f}}})",
                     toText(plan.scene), width, height, 1e6 * mean(logic), 1e6 * percentile(logic, 99),
                     1e3 * percentile(full.frames, 50), 1e3 * percentile(full.frames, 99), 1e3 * full.worst,
                     1e3 * percentile(full.bare, 50), drawCalls, full.memory, bareMemory);
}

void bench(const platform::HeadlessOptions& options, const BenchPlan& plan, std::ostream& line) {
  Session session(options);
  line << benchLine(session, plan) << std::endl;
}

}  // namespace drive
