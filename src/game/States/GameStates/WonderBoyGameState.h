// Volcano Isle: a boy runs along the beach throwing axes, and now and then the cone erupts and sends lava
// cells down. In the finale two such boys fight a duel.
#pragma once

#include <memory>

#include "game/GameElements/WorldSpecific/WonderBoy/WonderBoy.h"
#include "game/GameElements/WorldSpecific/WonderBoy/WonderBoyAxe.h"
#include "game/States/GameState.h"

namespace engine {
class Image;
}

namespace game {

class WonderBoyEruption;
class WonderBoySign;
enum class EruptionPhase : int;

class WonderBoyGameState : public GameState {
 public:
  // The headings of the island's rains, in radians: the drops lean right, left, or fall straight.
  static constexpr double LEANS_RIGHT = 1.4399;
  static constexpr double LEANS_LEFT = 1.7017;
  static constexpr double STRAIGHT_DOWN = PI / 2;

  void initialize() override;

  // Only in play.
  void createAxe(Vec2 at, bool flyingRight);
  void activatePowerUp(PowerUpId id, int player, Vec2 at) override;
  void win(bool makeTobrinoWin = true) override;

  // What the duel's second runner tells the level: the draw, and the end of his last pass.
  virtual void startFight() {}
  virtual void onBoysEnded() {}

  [[nodiscard]] WonderBoyEruption& eruption() const { return *eruption_; }
  [[nodiscard]] const Image& volcanFront() const { return *volcanFront_; }

  Pool<WonderBoyAxe, WonderBoyGameState> axePool{*this};
  bool boyCreated = false;
  WonderBoy* wonderBoy = nullptr;  // Built at the start, and in play once he has joined.

 protected:
  explicit WonderBoyGameState(const LevelPlan& plan);

  void updateWorld() override;
  void makeSpecialThingsWhenLose() override;

  virtual void addBoy();
  // The cone shakes, lights up and blows, and sends nothing itself.
  void erupt();
  void eruptAfter(Seconds delay);
  void lightningAfter(Seconds delay);
  // For a constructor: the intro changes the background from `previous` to `actual`, then runs `changed`.
  void introduceScene(const std::string& previous, const std::string& actual, const Callback& changed);
  // Puts a runner built earlier into play, and marks the runners as joined.
  WonderBoy& join(std::unique_ptr<WonderBoy>& runner);
  [[nodiscard]] WonderBoy::Params runnerParams() const;

  WonderBoySign* woodSign = nullptr;  // On levels 1 to 9.
  std::unique_ptr<WonderBoy> waitingBoy;

 private:
  void onEruption(EruptionPhase phase);

  Image* volcanFront_ = nullptr;
  WonderBoyEruption* eruption_ = nullptr;
};

}  // namespace game
