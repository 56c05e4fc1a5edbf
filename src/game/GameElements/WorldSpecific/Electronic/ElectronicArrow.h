// The bobbing arrow that points at the control which the tutorial is teaching.
#pragma once

#include "engine/display/Image.h"
#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

namespace game {

class ElectronicArrow final : public GameObject {
 public:
  explicit ElectronicArrow(Vec2 at);

  void update(Seconds timeDelta) override;
  void pop();

 private:
  Image img_;
  const double originalY_;
  bool bajar_ = true;
};

}  // namespace game
