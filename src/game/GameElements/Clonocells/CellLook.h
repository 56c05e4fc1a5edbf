// The picture of a cell's body: it turns a pose and a skin into a clip and a tint.
#pragma once

#include <optional>
#include <string>

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Clonocells/CellRecords.h"

namespace game {

enum class Pose {
  idle,
  bounce,
  hit,
  attack_start,
  attack_end,
  divide,  // A death that leaves children, or a snowball breaking.
  death,
  fire,
};

class CellLook {
 public:
  enum class Skin {
    plain,
    snow,
    ghost,  // In greys, for the tint to colour.
    blue,   // A ghost under the pill.
  };

  // `world` says which skins beyond the plain one it can wear.
  CellLook(Sprite& view, const CellTraits& traits, World world);

  // Starts afresh in the idle pose. `variant` chooses among the faces of the three sizes.
  void reset(Skin skin, std::optional<int> variant, Color tint);
  // Plays a pose from its start. Only the idle one loops.
  void show(Pose pose);
  // Changes clothes without a break in the pose.
  void wear(Skin skin, Color tint);

  [[nodiscard]] Pose pose() const { return pose_; }

  ActorAnimation anim;

 private:
  [[nodiscard]] std::string clip() const;
  [[nodiscard]] Color color() const;

  const CellTraits& traits_;
  Skin skin_ = Skin::plain;
  std::optional<int> variant_;
  Color tint_ = WHITE;
  Pose pose_ = Pose::idle;
};

}  // namespace game
