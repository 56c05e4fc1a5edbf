// The endless mode: a cell every few seconds, a tougher one every fourth time, and a background that keeps
// jumping between the worlds that the player has reached.
#pragma once

#include "game/General/ShuffledCycle.h"
#include "game/States/GameState.h"

namespace game {

class SurvivalGameState final : public GameState {
 public:
  explicit SurvivalGameState(bool coop);

  // The pictures among which the background jumps: those of the worlds that the player has reached.
  [[nodiscard]] static std::vector<std::string> backgrounds();

  void initialize() override;
  void update(Seconds timeDelta) override;
  void createPowerUp(Vec2 at, Drop id) override;
  void addOneCombo() override;

 private:
  void createCels() override;
  void checkWinning() override {}
  void changeBg() override;
  void randomizeBg() override;

  void everySecond();
  void glitchear();
  [[nodiscard]] waves::Wave nextSpawns();

  double timeToNextCel_ = 540;  // Hundredths of a second.
  int clonosCreated_ = 0;
  int bgChangeCont_ = 0;
  double bgChangeTime_ = Constants::SURIVAL_BG_CHANGE_TIME;  // Seconds, of which the whole ones count.
  const int bgTournamentCant_;
  ShuffledCycle bgVector_;
};

}  // namespace game
