// A tune in ABC notation, ready to be played on the sound font one voice at a time.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Error.h"
#include "bake/sound/Audio.h"

namespace bake {

class Score {
 public:
  /// Anything that abc2midi warns of is an error, such as a short bar or voices of unequal length.
  Score(const Place& source, const std::string& abc);

  /// A voice's chord symbols count as one more voice, which follows it.
  std::size_t voiceCount() const { return tracks_.size() == 1 ? 1 : tracks_.size() - 1; }
  /// As written, without the ringing of the last notes. The tempo must not change.
  double seconds() const;
  /// In stereo and dry, with the ringing.
  Audio play(std::size_t voice) const;

 private:
  Place source_;
  /// MIDI chunks. Of several, the first holds only the tempo.
  std::vector<std::string> tracks_;
};

}  // namespace bake
