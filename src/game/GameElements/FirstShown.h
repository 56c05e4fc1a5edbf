// A clip that something shows first at a frame past its first: one made there, or played on while it is
// hidden. The frame cache asks a clip's other frames once one of them is drawn, and a clip set at a later
// frame in the step that draws it is told too late: the loading screen asks that frame ahead instead (see
// preparePlayPictures).
#pragma once

#include <string>

namespace game {

struct FirstShown {
  std::string clip;
  int frame = 0;  // Counted from the clip's end where negative: -1 is its last.
};

}  // namespace game
