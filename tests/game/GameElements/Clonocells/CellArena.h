// A running level without waves or heroes, for watching cells.
#pragma once

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/Sandbox.h"

namespace game {

class CellArena : public SandboxTest {
 protected:
  struct Level : GameState {
    Level(World worldId, const Arena& shape)
        : GameState(worldId, 1, {.levelNum = 1, .cantCels = 1000}, shape) {
      showGo = false;
      startWithTobrinos = false;
      musicName = "music_game_Electronic_1";  // Whatever the world, the files are the tutorial's.
    }
    void createPowerUp(Vec2, Drop id) override { drops.push_back(id); }
    // As the snow world does, where cells come as snowballs unless they ask to.
    void createCell(CellKind kind, const CellRequest& request = {}) override {
      CellRequest turned = request;
      turned.nevada = world == World::SnowBros && !request.nevada;
      GameState::createCell(kind, turned);
    }

    std::vector<Drop> drops;
  };

  CellArena() { open(World::Electronic); }

  void open(World world, const Arena& shape = {}) {
    QuickStart::loadLevelAssets(World::Electronic);
    if (world != World::Electronic) {
      // Of another world the cells need only the sheet that has their skins.
      data().assets.enqueue(data().appDir /
                            fmt::format("textures/x2/world_specific/tobrino_spritesheet_{}.xml", world));
      data().assets.loadQueueNow();
    }
    Main::hard = false;
    Main::open<Level>(world, shape);
    session.frames(30);
    level = &session.screen<Level>();
  }

  // A cell that has had its first update.
  Clonocelula& spawn(CellKind kind, CellRequest request = {}) {
    request.x = request.x.value_or(240);
    request.y = request.y.value_or(100);
    level->createCell(kind, request);
    Clonocelula& cell = *cells(kind).back();
    session.frames(1);
    return cell;
  }

  std::vector<Clonocelula*> cells(CellKind kind) const {
    std::vector<Clonocelula*> found;
    level->forEachCell([&](Clonocelula& cell) {
      if (cell.traits.kind == kind) found.push_back(&cell);
    });
    return found;
  }

  void clear() {
    level->forEachCell([](Clonocelula& cell) { cell.kill = true; });
    session.frames(1);
  }

  int framesUntilSound(const std::string& id) {
    session.takeSounds();
    return framesUntil([&] { return std::ranges::count(session.takeSounds(), id) > 0; });
  }
  void untilGone(const Clonocelula& cell) {
    framesUntil([&] { return cell.kill; });
  }
  void untilTakeOff(const Clonocelula& cell) {
    framesUntil([&] { return cell.state() != CellState::normal; });
    framesUntil([&] { return cell.state() == CellState::normal; });
  }

  Level* level = nullptr;
};

}  // namespace game
