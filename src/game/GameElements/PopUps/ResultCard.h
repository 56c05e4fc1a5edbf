// The face of the card that ends a level: a title, with the stars and scores of a win or the time survived.
#pragma once

#include "game/GameElements/PopUps/PopUpCard.h"
#include "game/GameElements/PopUps/Settlement.h"

namespace game {

class ResultCard : public PopUpCard {
 public:
  // The bests are read as they are now, so it is built after the result has been saved.
  ResultCard(const CurrentLevelData& run, const Settlement& result);

  // Flies the stars that were earned into their slots, one after another.
  void animateStars();
  [[nodiscard]] double buttonsTop() const { return buttonsTop_; }

 private:
  struct Layout;

  ResultCard(const CurrentLevelData& run, const Settlement& result, const Layout& layout);
  static const Layout& layoutOf(const CurrentLevelData& run, bool won);

  static Image& addStar(Sprite& parent, std::string_view prefix, int side);
  [[nodiscard]] Vec2 slotAt(int side) const;
  void addSurvivalTime(const CurrentLevelData& run);
  void addScores(int score, int best);
  void addLine(std::string text, Vec2 at, Color color);

  int cantStars_;
  double buttonsTop_;
};

}  // namespace game
