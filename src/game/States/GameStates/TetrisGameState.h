// Blockgrad: pieces fall on the arena, one by one or in rains; bears dance out of two doors with gifts; and
// now and then the whole machine drops back to four shades of green.
#pragma once

#include "game/GameElements/WorldSpecific/Tetris/PieceRain.h"
#include "game/States/GameState.h"

namespace game {

class TetrisDoor;

class TetrisGameState : public GameState {
 public:
  void initialize() override;
  void createPowerUp(Vec2 at, Drop id) override;

  // Outside play only a rain still falls.
  void createPiece(const TetrisPiece::Params& piece);
  void shakeScreenFromGray();
  void closeDoors();
  [[nodiscard]] bool piecesOld() const { return piecesOld_; }

  double pieceVel = 0;  // The fall factor of new pieces.

 protected:
  enum class Doors { left, right, both };

  explicit TetrisGameState(const LevelPlan& plan);

  void updateWorld() override;

  // The rain counts as the wave's one creation. To send cells with it, raise the quota afterwards.
  void createPieceRain(Rain type, Seconds shakeDuration = 2s);
  void addDancers(Doors which);
  void addDancersDelayed(Doors which, Seconds delay);
  void showDoors(bool shown);
  void changeOldBg(Callback onComplete, OnClock on = OnClock::play);
  void returnOldBg(Callback onComplete);
  // A rain of bars, with the longer warning that it takes to get ready for one.
  void createBars(Rain bars) { createPieceRain(bars, 3s); }
  // For a constructor: an intro that moves from one of the three backgrounds to another.
  void introduceMove(int fromBg, int toBg);

  bool regularPiecesOn = true;

 private:
  void createRegularPieces();
  void finallyCreatePieceRain(Rain type);
  void downOnePiece();
  void setPiecesOld(bool old);

  int contToPiece_ = 0;
  int timeToPiece_ = 0;
  int cantPiecesRain_ = 0;  // Scheduled, and not yet counted down.
  bool rainOn_ = false;
  bool piecesOld_ = false;
  TetrisDoor* doorL_ = nullptr;
  TetrisDoor* doorR_ = nullptr;
};

}  // namespace game
