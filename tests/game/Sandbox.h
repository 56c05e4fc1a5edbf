// A level with no script of its own, for tests that set a scene by hand.
#pragma once

#include <gmock/gmock.h>

#include "drive/Session.h"
#include "engine/display/AnimationSequence.h"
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
    // Their own screens name their music.
    if (worldId == World::Boss) musicName = "music_game_Boss_1_1";
    if (worldId == World::Survival) musicName = "music_game_Survival_0";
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

// The clip and frame of every animation in the views of `objects`: what a player sees of them move.
inline std::vector<std::pair<std::string, int>> posesOf(const std::vector<GameObject*>& objects) {
  std::vector<std::pair<std::string, int>> poses;
  const std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& picture) {
    if (const auto* animation = dynamic_cast<const AnimationSequence*>(&picture)) {
      poses.emplace_back(animation->currentAnimation(), animation->currentFrame());
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&picture)) {
      for (const DisplayObject* child : sprite->children()) visit(*child);
    }
  };
  for (const GameObject* object : objects) visit(object->view);
  return poses;
}

struct SandboxOptions {
  World world = World::Tetris;
  int players = 1;
  LevelPlan plan{.levelNum = 1, .cantCels = 1000};
  Arena arena;
};

class SandboxTest : public testing::Test {
 protected:
  using PadControl = platform::PadControl;

  explicit SandboxTest(const platform::HeadlessOptions& options = {}) : session(options) {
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

  // Opens a world's screen that takes no script, and leaves it initialised but not yet playing.
  template <class Screen, class... Args>
  Screen& openScreen(World world, Args&&... args) {
    QuickStart::loadLevelAssets(world);
    Main::open<Screen>(std::forward<Args>(args)...);
    session.frames(1);
    return session.screen<Screen>();
  }
  // The same, then waits until its hero stands ready.
  template <class Screen, class... Args>
  Screen& startScreen(World world, Args&&... args) {
    Screen& screen = openScreen<Screen>(world, std::forward<Args>(args)...);
    session.until([&] { return screen.hero().controlsEnabled; });
    return screen;
  }

  // The running screen's objects of one kind, in the order they were added.
  template <class T>
  [[nodiscard]] std::vector<T*> all() const {
    std::vector<T*> found;
    session.screen<GameState>().forEachObject([&](GameObject& object) {
      if (T* match = object.as<T>()) found.push_back(match);
    });
    return found;
  }

  // A pause holds every animation of `objects` where it stands, and they go on once it is lifted.
  void expectAPauseToHold(const std::vector<GameObject*>& objects) {
    GameState& running = session.screen<GameState>();
    const auto before = posesOf(objects);
    running.pause(0s);
    ASSERT_TRUE(running.gamePaused);
    session.frames(90);
    EXPECT_EQ(posesOf(objects), before);
    running.unpause();
    session.frames(7);
    EXPECT_NE(posesOf(objects), before);
  }

  // How many frames pass until `done`.
  int framesUntil(const std::function<bool()>& done) {
    const int before = session.app().frame();
    session.until(done);
    return session.app().frame() - before;
  }

  // Plays on, tapping through the dialogues, until `done`. `each` runs first at every frame.
  void playUntil(const std::function<bool()>& done, const std::function<void()>& each = {}) {
    session.until([&] {
      if (session.screen<GameState>().chatAwaitsTap()) session.push(PadControl::START);
      if (each) each();
      return done();
    });
  }

  // Plays the running level on to its win, with a hero who cannot be hurt, every chat answered and each cell
  // taken away as it comes. Returns how many came.
  int cellsUntilWon() {
    GameState& running = session.screen<GameState>();
    int cells = 0;
    playUntil([&] { return running.state == LevelState::win; },
              [&] {
                running.hero().activateInvulnerability(true);
                running.forEachCell([&](Clonocelula& cell) { cells += !std::exchange(cell.kill, true); });
              });
    return cells;
  }

  [[nodiscard]] SandboxLevel& level() const { return session.screen<SandboxLevel>(); }
  [[nodiscard]] Tobrino& hero(int player = 0) const { return level().hero(player); }
  [[nodiscard]] int hearts() const { return session.screen<GameState>().currentLevelData.getHealth(0); }
  static GameData& data() { return GameData::getInstance(); }

  drive::Session session;
};

}  // namespace game
