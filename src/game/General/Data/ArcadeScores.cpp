/*
 * Keeps every run in one saved list that is sorted again at each addition, so readers of
 * scoresArray need not sort.
 */
#include "game/General/Data/ArcadeScores.h"

#include <algorithm>

namespace game {

ArcadeScores::ArcadeScores(SaveFile& file)
    : scores_(file, "scoresArray", {},
              {.write = Write::always, .group = Group::arcade, .reset = Reset::inMemory}) {}

void ArcadeScores::loadArcadeData() { scores_.read(); }

void ArcadeScores::saveArcadeScore(std::string name, int seconds, int score) {
  std::vector<ArcadeScore> scores = scores_;
  scores.push_back({.name = std::move(name), .seconds = seconds, .score = score, .isNew = true});
  // Time decides before score: 90 seconds with 100 points stands above 60 with 900. The sort is
  // stable, so in a full tie the older entry stays ahead.
  std::stable_sort(scores.begin(), scores.end(), [](const ArcadeScore& a, const ArcadeScore& b) {
    return std::pair(a.seconds, a.score) > std::pair(b.seconds, b.score);
  });
  scores_ = scores;
}

void ArcadeScores::cleanArcadeHighScores(bool save) {
  std::vector<ArcadeScore> scores = scores_;
  for (ArcadeScore& entry : scores) entry.isNew = false;
  if (save) {
    scores_ = scores;
  } else {
    scores_.hold(scores);
  }
}

}  // namespace game
