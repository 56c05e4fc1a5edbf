// Frost Tower: every cell comes in packed in snow. A hit breaks the snowball, and the cell inside comes out
// bare where it was, going the same way. A frame of ice stands over the edges of the picture.
#pragma once

#include "engine/display/Image.h"
#include "game/GameElements/Platforms/PlatformJ.h"
#include "game/States/GameState.h"

namespace game {

class SnowBrosGameState : public GameState {
 public:
  void initialize() override;

  // A script's cells are snowballs unless it asks for `nevada`; the cell out of a broken snowball, which
  // asks for it, is bare.
  void createCell(CellKind kind, const CellRequest& request = {}) override;

 protected:
  explicit SnowBrosGameState(const LevelPlan& plan);

  // A ledge by its left edge (its middle if `centered`) and centre line, and when it pops in, in seconds
  // after the platforms begin to.
  struct Ledge {
    double x;
    double y;
    double pop;
  };
  struct Head {
    double x;
    double y;
    bool left;
    double pop;
  };

  // Stops play for the last words, and wins when they are over.
  void finishWithChat(const Lines& lines);

  void addLedges(std::initializer_list<Ledge> ledges, bool centered = false, int picture = 0);
  void addHeads(std::initializer_list<Head> heads);

  Image* bgFrontIzq = nullptr;  // The two pieces of the frame.
  Image* bgFrontDer = nullptr;
};

// The block of ice at the outer end of a row of ledges. Cells take it for a ledge; all else passes through.
class SnowBrosHead final : public PlatformJ {
 public:
  // `at` is where it meets its row, on the row's centre line; a left head stands to the left of it.
  SnowBrosHead(GameState& level, Vec2 at, bool left);

  void pop(Seconds delay);

 private:
  GameState& gameState_;
  Image picture_;
};

}  // namespace game
