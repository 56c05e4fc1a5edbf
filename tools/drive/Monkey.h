// Seeded random input over every screen: taps, drags, pad presses, back keys, trips to the background.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "game/Words.h"
#include "platform/PadControl.h"

namespace drive {

class Session;

class Monkey {
 public:
  // It jumps into levels of `worlds`. With `drawEvery` above 0, every so many frames are also drawn.
  Monkey(Session& session, std::vector<game::World> worlds, std::uint64_t seed, int drawEvery = 0);

  // A game that quits is started again, on the same saved data.
  void run(int frames);

  [[nodiscard]] int frame() const { return frame_; }
  // The frames spent on each screen, by its class name.
  [[nodiscard]] const std::map<std::string, int>& visits() const { return visits_; }

 private:
  void act();
  void wait(int frames);
  [[nodiscard]] engine::Vec2 anyPixel();

  void tapAnywhere();
  void tapButton();
  void drag();
  void toggleFinger();
  void pushControl();
  void toggleControl();
  void pullPad();
  void pressBack();
  void visitBackground();
  void linger();
  void letBotPlay();
  void jumpToScreen();
  void jumpToLevel();
  void restart();

  Session& session_;
  std::vector<game::World> worlds_;
  engine::Random random_;
  int drawEvery_;
  int frame_ = 0;
  std::set<int> fingers_;
  std::set<platform::PadControl> controls_;
  std::map<std::string, int> visits_;
};

}  // namespace drive
