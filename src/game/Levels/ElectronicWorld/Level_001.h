// The tutorial: it teaches the controls one at a time, then sends five short waves that cannot hurt.
#pragma once

#include "game/States/GameStates/ElectronicGameState.h"

namespace game {
class ElectronicArrow;
}

namespace game::Levels::ElectronicWorld {

class Level_001 final : public ElectronicGameState {
 public:
  enum class Lesson { none, walkLeft, walkRight, shoot, dash, breather };

  Level_001();

  void initialize() override;
  void update(Seconds timeDelta) override;

  // What the player is being asked to do.
  [[nodiscard]] Lesson lesson() const { return lesson_; }

 private:
  void createCels() override;
  void crearNuevaCamada(int wave) override;
  void playerHurted(int /*player*/, bool /*byCell*/, bool /*snowyCell*/) override {}

  void createArrowsForArrows();
  void createArrowForWalkingRight();
  void createArrowForShooting();
  void createArrowForDashing();
  void begin(Lesson lesson);
  void followLesson();
  void watchPowerUps();
  void setGate(bool Tobrino::*gate, bool open);
  void setAllGates(bool open);

  ElectronicArrow* arrow_ = nullptr;
  Lesson lesson_ = Lesson::none;
  int lessonFrames_ = 0;   // For which the lesson's direction has been held, or the breather has lasted.
  bool showChat2_ = true;  // The first power-up has yet to be explained.
};

}  // namespace game::Levels::ElectronicWorld
