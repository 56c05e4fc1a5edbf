// The last world. It has no waves: every cell is a boss's escort, and the script itself ends the level.
#pragma once

#include "game/States/GameState.h"

namespace game {

class BossGameState : public GameState {
 public:
  void initialize() override;

  // ---- How the bosses and their rays reach what the script owns ----
  virtual void showLifeBar() {}
  virtual void updateLifeBar(double /*ratio*/) {}
  virtual void startRayMoving(Vec2 /*at*/, bool /*right*/) {}
  virtual void updateRayMoving(Vec2 /*at*/) {}
  virtual void endRayMoving() {}
  virtual void startRayQuiet(Vec2 /*at*/) {}
  virtual void updateRayQuiet(double /*x*/) {}
  virtual void endRayQuiet() {}
  virtual void addRayCollisionBox(double /*x*/, double /*vel*/) {}
  virtual void updateRayCollisionBox(double /*x*/) {}
  virtual void endRayCollisionBox() {}
  virtual void moverCompuertas(int /*giantsColumn*/) {}
  virtual void goDownCompuertas() {}
  virtual void goUpCompuertas() {}
  virtual void createEsbirrosEnCompuertas() {}
  // Where the pendulum hangs.
  [[nodiscard]] virtual double cordonX() const { return 0; }
  [[nodiscard]] virtual double cordonY() const { return 0; }

  // ---- Escorts ----
  // A big one and a medium one, of the next rank of a cycle that they share.
  void createClonoEsbirroRandom1(Direction direction, Vec2 at);
  void createClonoEsbirroRandom2(Direction direction, Vec2 at);
  // Their first jump is `esbirro` unless the request names another.
  void createClonoEsbirroMayor(const CellRequest& request);
  void createClonoEsbirroMedio(const CellRequest& request);
  void createClonoEsbirroMenor(const CellRequest& request);

 protected:
  explicit BossGameState(const LevelPlan& plan);

  void createBorders() override;
  void checkIfThereAreNoCels() override {}
  [[nodiscard]] bool drawSpiderwebs() const override { return false; }
  [[nodiscard]] bool drawFloorThings() const override { return false; }
  [[nodiscard]] bool drawAnimated() const override { return false; }

  int esbirroCont = 0;        // The place in the cycle of ranks.
  Sprite* bgFront = nullptr;  // The growth that frames the first fight.

 private:
  [[nodiscard]] CellRequest nextInRank(Direction direction, Vec2 at);
  void createEsbirro(CellKind kind, CellRequest request, int liveLimit, std::string_view sound);
};

}  // namespace game
