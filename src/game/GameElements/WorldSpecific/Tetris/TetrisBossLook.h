// How the boss looks: twelve cells packed in a frame of blocks, which breathes, sways, tilts and cracks.
#pragma once

#include <array>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/PlayWords.h"

namespace game {

// Only the picture: its sway, tilt and breath leave the boss's body where it is. The boss must
// call update even after his death, or the bursting clip would not end and its callback would not
// come.
class TetrisBossLook final : public Sprite {
 public:
  struct InnerCell {
    Vec2 offset;
    CellKind kind;
  };
  // Used twice: to draw the cells, and by TetrisClonoBoss::breakApart to release real ones at the
  // same offsets. A change here therefore also changes what he leaves behind: six mayor, four
  // media and two menor.
  static constexpr std::array<InnerCell, 12> CELLS{{{{-10, 30}, CellKind::media},
                                                    {{-3, -27}, CellKind::mayor},
                                                    {{-13, 24}, CellKind::mayor},
                                                    {{15, -8}, CellKind::media},
                                                    {{-14, 0}, CellKind::mayor},
                                                    {{2, 22}, CellKind::media},
                                                    {{12, -19}, CellKind::mayor},
                                                    {{-20, 20}, CellKind::mayor},
                                                    {{9, -31}, CellKind::media},
                                                    {{24, 16}, CellKind::mayor},
                                                    {{8, 8}, CellKind::menor},
                                                    {{-27, -11}, CellKind::menor}}};

  TetrisBossLook();

  void update(Seconds timeDelta);
  void breathe(Juggler& clock);
  // Part of the clip's name; the boss passes 4 at most, since he breaks apart beyond that.
  void showDamage(int brokenState);
  // The cells are out, and the frame flies apart.
  void burst(Callback onGone);

  bool trembling = false;

 private:
  void sway();

  Sprite& spCells_;
  std::vector<ActorAnimation*> cells_;  // In `spCells_`.
  ActorAnimation& anim_;
  const double noiseSeed_;
  double contEye_ = 0;
  bool burst_ = false;
};

}  // namespace game
