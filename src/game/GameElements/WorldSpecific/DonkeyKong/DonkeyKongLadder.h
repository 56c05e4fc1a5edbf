// A ladder between two rows of girders. It is scenery: nobody climbs it.
#pragma once

#include "engine/display/Image.h"
#include "game/Constants.h"
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongProp.h"
#include "game/Shortcuts.h"

namespace game {

class DonkeyKongLadder final : public DonkeyKongProp {
 public:
  DonkeyKongLadder(DonkeyKongGameState& level, Vec2 top, bool sane)
      : DonkeyKongProp(level, top, Constants::OVERBG_Z) {
    view.add<Image>(texture(sane ? "ladder_00" : "ladder_01")).alignPivot(HAlign::center, VAlign::top);
    standsStill = true;
  }
};

}  // namespace game
