// A level with no script of its own, for tests that set a scene by hand.
#pragma once

#include <gmock/gmock.h>

#include "drive/Session.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Tobrino.h"
#include "game/General/GameData.h"
#include "game/States/GameState.h"
#include "game/States/QuickStart.h"

namespace game {

// Its one wave waits for a cell more than a test will make, so it is not won by accident.
class SandboxLevel final : public GameState {
 public:
  SandboxLevel(World worldId, int players, const LevelPlan& plan, const Arena& shape)
      : GameState(worldId, players, plan, shape) {
    if (worldId >= World::Boss) musicName = "music_game_Tetris_1";  // Their own scripts name their music.
  }

  using GameState::canAppearPowerUp;
  using GameState::counter;
  using GameState::puChanceIncrease;
  using GameState::say;
  using GameState::send;
  using GameState::sign;

  std::vector<int> wavesAsked;

 private:
  void crearNuevaCamada(int n) override {
    wavesAsked.push_back(n);
    GameState::crearNuevaCamada(n);
  }
};

struct SandboxOptions {
  World world = World::Tetris;
  int players = 1;
  LevelPlan plan{.levelNum = 1, .cantCels = 1000};
  Arena arena;
};

class SandboxTest : public testing::Test {
 protected:
  using PadControl = platform::PadControl;

  SandboxTest() {
    QuickStart::startUp();
    data().chestFound = true;  // Or one drop in a hundred would be the chest.
  }

  // Opens the level, and leaves it initialised but not yet playing.
  SandboxLevel& open(const SandboxOptions& options = {}) {
    QuickStart::loadLevelAssets(options.world, options.players);
    Main::open<SandboxLevel>(options.world, options.players, options.plan, options.arena);
    session.frames(1);
    return level();
  }
  // The same, then waits until the hero stands ready.
  SandboxLevel& start(const SandboxOptions& options = {}) {
    open(options);
    session.until([this] { return hero().controlsEnabled; });
    return level();
  }

  // How many frames pass until `done`.
  int framesUntil(const std::function<bool()>& done) {
    const int before = session.app().frame();
    session.until(done);
    return session.app().frame() - before;
  }

  // Plays the running level on to its win, with a hero who cannot be hurt, every chat answered and each cell
  // taken away as it comes. Returns how many came.
  int cellsUntilWon() {
    GameState& running = session.screen<GameState>();
    int cells = 0;
    session.until([&] {
      if (running.chatAwaitsTap()) session.push(PadControl::START);
      running.hero().activateInvulnerability(true);
      running.forEachCell([&](Clonocelula& cell) { cells += !std::exchange(cell.kill, true); });
      return running.state == LevelState::win;
    });
    return cells;
  }

  [[nodiscard]] SandboxLevel& level() const { return session.screen<SandboxLevel>(); }
  [[nodiscard]] Tobrino& hero(int player = 0) const { return level().hero(player); }
  [[nodiscard]] int hearts() const { return level().currentLevelData.getHealth(0); }
  static GameData& data() { return GameData::getInstance(); }

  drive::Session session;
};

}  // namespace game
