// The base of the logo and presentation screens: a picture that fades in from black, stays and fades out.
#pragma once

#include <string_view>

#include "engine/scene/State.h"
#include "game/Prelude.h"

namespace game {

class TitleCardState : public State {
 protected:
  struct Timing {
    Seconds fade;
    Seconds hold;
  };

  // `picture` is in the embedded start-up atlas.
  void showCard(std::string_view picture, Timing timing);

  bool infoFinished = false;
};

}  // namespace game
