// The local ranking of the arcade cabinet.
#pragma once

#include <vector>

#include "game/General/Data/Saved.h"

namespace game {

struct ArcadeScore {
  std::string name;
  int seconds = 0;
  int score = 0;
  bool isNew = false;

  bool operator==(const ArcadeScore&) const = default;
};

class ArcadeScores {
 public:
  // The longest run first; equal times by score.
  [[nodiscard]] const std::vector<ArcadeScore>& scoresArray() const { return scores_; }

  void loadArcadeData();
  void saveArcadeScore(std::string name, int seconds, int score);
  // Takes the "new" mark off every entry.
  void cleanArcadeHighScores(bool save);

 protected:
  explicit ArcadeScores(SaveFile& file);

 private:
  Saved<std::vector<ArcadeScore>> scores_;
};

}  // namespace game
