// The clips of an actor whose rules wait for their ends. They run only as the actor is updated, so nothing
// happens to it in a pause or while it lies in its pool.
#pragma once

#include "engine/display/AnimationSequence.h"
#include "game/Prelude.h"

namespace game {

// A base of its own, as the clock has to be built before the sequence that runs on it.
struct OwnClock {
  Juggler clock;
};

class ActorAnimation : private OwnClock, public AnimationSequence {
 public:
  // Plays the clips of the game atlas, to which `addAtlas` adds a world's.
  explicit ActorAnimation(std::string_view firstClip);
  // Plays the clips of one sheet, by the end of its name.
  ActorAnimation(std::string_view sheet, std::string_view firstClip);

  // Plays a clip from its start, centred.
  void show(std::string_view clip, bool loop = false);
  // Last in the actor's own update.
  void update(Seconds timeDelta) { clock.advanceTime(timeDelta); }
};

}  // namespace game
