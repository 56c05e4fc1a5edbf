// The presentation picture, between the disclaimer and the main menu.
#pragma once

#include "game/States/TitleCardState.h"

namespace game {

class SplashState final : public TitleCardState {
 public:
  void initialize() override;
  void update(Seconds timeDelta) override;
};

}  // namespace game
