// The finale, a duel at the old temple: two runners walk in under a storm of axes, face each other, draw,
// and pass and pass again, slower each time, while nine cells come down one by one.
#pragma once

#include <array>

#include "game/States/GameStates/WonderBoyGameState.h"

namespace game::Levels::WonderBoyWorld {

class Level_010 final : public WonderBoyGameState {
 public:
  static constexpr int CANT_FIGHT_CELLS = 9;

  Level_010();

  void initialize() override;
  void createPowerUp(Vec2 at, Drop id) override;
  void win(bool makeTobrinoWin = true) override;
  void startFight() override;
  void onBoysEnded() override { boysEnded_ = true; }

  void createBoys();

  [[nodiscard]] bool fightStarted() const { return fightStarted_; }
  [[nodiscard]] bool boysEnded() const { return boysEnded_; }

  WonderBoy* adventureBoy = nullptr;

 private:
  void addBoy() override {}
  void updateWorld() override;
  void makeSpecialThingsWhenLose() override;

  void changeEnded();
  void createFirstChat();
  void startDuel();
  void createNewCel();
  void checkEnd();
  [[nodiscard]] Drop coopHelp(Drop id) const;

  std::unique_ptr<WonderBoy> waitingAdventureBoy_;
  bool fightStarted_ = false;
  bool boysEnded_ = false;
  int celOrder_ = 0;
};

}  // namespace game::Levels::WonderBoyWorld
