// The first screen: the studio's logo, behind which the saved data, the services and the fonts start.
#pragma once

#include "game/States/TitleCardState.h"

namespace game {

class CorvelState final : public TitleCardState {
 public:
  void initialize() override;
  void update(Seconds timeDelta) override;

 private:
  bool fontsLoaded_ = false;
};

}  // namespace game
