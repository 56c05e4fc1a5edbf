#include "drive/Bench.h"

#include <fstream>
#include <numeric>

#include <unistd.h>

#include "drive/Autopilot.h"
#include "drive/Session.h"
#include "drive/Spawn.h"
#include "drive/Trial.h"
#include "engine/display/Renderer.h"
#include "game/States/GameState.h"

namespace drive {
namespace {

using namespace game;

constexpr int LOGIC_FRAMES = 6000;
constexpr int DRAWN_FRAMES = 120;
constexpr int WARM_UP_FRAMES = 60;  // The first ones decode frames and compile shaders.
constexpr int LEVEL = 9;            // It has platforms and hazards of its own.
constexpr platform::ScreenSize BACKGROUND_SIZE{960, 540};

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

struct Drawing {
  double seconds;  // The median frame.
  double memory;
};

template <class Draw>
Drawing measureDrawing(Draw timeOneFrame) {
  for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) timeOneFrame();
  Samples samples(DRAWN_FRAMES);
  std::generate(samples.begin(), samples.end(), timeOneFrame);
  return {percentile(samples, 50), residentMemory()};
}

Drawing measureBareWindow(platform::HeadlessPlatform& machine) {
  machine.beginFrame();
  constexpr platform::Rgba OPAQUE{255, 255, 255, 255};
  const auto [width, height] = machine.screenSize();
  const auto corner = [&, size = machine.screenSize()](float u, float v) {
    return platform::Vertex{u * static_cast<float>(size.width), v * static_cast<float>(size.height), u, v,
                            OPAQUE};
  };
  const platform::GpuTexture picture({BACKGROUND_SIZE.width, BACKGROUND_SIZE.height, OPAQUE});
  platform::Batcher batcher;
  return measureDrawing([&, width = width, height = height] {
    return timed([&] {
      batcher.begin(width, height, {});
      batcher.add({.texture = &picture, .blend = platform::Blend::none},
                  {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
      batcher.end();
      machine.endFrame();
    });
  });
}

// A level that never empties. Only the game's own step is timed, not the bot's thinking.
class Crowd {
 public:
  Crowd(Session& session, int cells)
      : session_(session), cells_(cells), pilot_(session, BotMode::undying, 1) {
    while (level().liveCells() == 0) {
      pilot_.beforeFrame();
      session_.frames(1);
    }
  }

  double timeStep() {
    while (level().liveCells() < cells_) {
      spawn(level(), fmt::format("{} x={} y=40 direction=random", CROWD[made_++ % CROWD.size()],
                                 40 + random_.below(400)));
    }
    pilot_.beforeFrame();
    return timed([this] { session_.frames(1); });
  }

 private:
  [[nodiscard]] GameState& level() const { return session_.screen<GameState>(); }

  Session& session_;
  int cells_;
  Autopilot pilot_;
  Random random_{1};
  std::size_t made_ = 0;
};

}  // namespace

double residentMemory() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void bench(const platform::HeadlessOptions& options, int cells, std::ostream& line) {
  Session session(options);
  const Drawing bare = measureBareWindow(session.machine);

  // The game has drawn a screen before any level loads, as in play, so that the frames a level draws reach
  // the GPU at the density the window needs.
  session.app().render();
  session.machine.endFrame();
  reachLevel(session, World::DonkeyKong, LEVEL, Difficulty::normal);
  Crowd crowd(session, cells);
  Samples logic(LOGIC_FRAMES);
  std::generate(logic.begin(), logic.end(), [&] { return crowd.timeStep(); });

  int drawCalls = 0;
  const Drawing full = measureDrawing([&] {
    crowd.timeStep();
    return timed([&] {
      drawCalls = std::max(drawCalls, session.app().render().drawCalls());
      session.machine.endFrame();
    });
  });

  line << fmt::format(
              R"({{"logic_us_mean":{:.1f},"logic_us_p99":{:.1f},"draw_ms":{:.2f},"bare_draw_ms":{:.2f},)"
              R"("draw_calls":{},"rss_mb":{:.1f},"bare_rss_mb":{:.1f}}})",
              1e6 * mean(logic), 1e6 * percentile(logic, 99), 1e3 * full.seconds, 1e3 * bare.seconds,
              drawCalls, full.memory, bare.memory)
       << std::endl;
}

}  // namespace drive
