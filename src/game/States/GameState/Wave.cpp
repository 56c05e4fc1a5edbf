/*
 * Builds waves as flat lists of spawns: groups are joined in the order given, and nothing of the
 * nesting is kept. The modifiers return a changed copy; only += alters a wave in place. Waits add
 * up, so a spawn at 2 s in a group moved by 9 s comes at 11 s.
 */
#include "game/States/GameState/Wave.h"

namespace game::waves {

Wave::Wave(std::initializer_list<Wave> groups) {
  for (const Wave& group : groups) *this += group;
}

template <class Change>
Wave Wave::changed(Change change) const {
  Wave result;
  for (const Spawn& spawn : spawns_) result.spawns_.push_back(change(spawn));
  return result;
}

Wave Wave::after(Seconds wait) const {
  return changed([=](const Spawn& spawn) { return spawn.after(wait); });
}

Wave Wave::ranked(Rank rank) const {
  return changed([=](const Spawn& spawn) { return spawn.ranked(rank); });
}

Wave Wave::onHard() const {
  return changed([](const Spawn& spawn) { return spawn.onHard(); });
}

Wave& Wave::operator+=(const Wave& more) {
  spawns_.insert(spawns_.end(), more.spawns_.begin(), more.spawns_.end());
  return *this;
}

Wave together(std::initializer_list<Wave> groups) { return groups; }

Wave every(Seconds gap, std::initializer_list<Wave> groups) {
  Wave wave;
  // With a gap of 2 s, three groups get 0, 2 and 4 s on top of their own delays.
  for (int index = 0; const Wave& group : groups) wave += group.after(gap * index++);
  return wave;
}

Wave across(const Spawn& model, std::initializer_list<double> fractions, Seconds gap) {
  Wave wave;
  for (int index = 0; const double fraction : fractions) {
    Spawn spawn = model.after(gap * index++);
    spawn.fraction = fraction;
    wave += spawn;
  }
  return wave;
}

}  // namespace game::waves
