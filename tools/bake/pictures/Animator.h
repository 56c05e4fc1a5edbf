// Plays the tracks of one clip: hands each element the values that they give it in the current frame.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/pictures/Scope.h"

namespace bake {

class Animator {
 public:
  /// What one track does to one element.
  struct Effect {
    std::string property;
    std::string value;
    const Node* tracks;
  };

  explicit Animator(Timeline timeline = {}) : timeline_(timeline) {}

  /// The effects on the element `node`, known as `id`: those of the tracks around it and of its own. Leaves
  /// in `scope` the values that they set and the tracks that look for their target further in.
  std::vector<Effect> enter(const Node& node, const std::string& id, Scope& scope);

  /// Throws if a track has found its target in no frame.
  void checkTargets() const;

  double frame = 0;

 private:
  struct Search {
    const Node* tracks;
    bool found = false;
  };

  void collect(const Node& parent, Scope scope, std::vector<Cue>& cues);
  void read(const Node& tracks, Scope scope, std::vector<Cue>& cues);
  void play(const Cue& cue, Scope& scope, std::vector<Effect>& effects);

  Timeline timeline_;
  /// By their text, values filled in.
  std::map<std::string, Track> tracks_;
  /// By line and target.
  std::map<std::pair<int, std::string>, Search> searches_;
};

}  // namespace bake
