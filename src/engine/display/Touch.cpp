/*
 * Judges a tap by a fresh hit test where the finger lifted.
 */
#include "engine/display/Touch.h"

#include "engine/display/Stage.h"

namespace engine {

bool Touch::isTap() const {
  return phase == TouchPhase::ended && !cancelled && target && stage->hitTest(position) == target;
}

}  // namespace engine
