// What closes a level. It shows in turn the slide of a won game, the celebration of a new unlock and the
// result card, whose buttons lead on.
#pragma once

#include <vector>

#include "engine/display/GlyphCache.h"
#include "engine/display/Sprite.h"
#include "game/GameElements/PopUps/Settlement.h"
#include "game/Prelude.h"

namespace game {

class Celebration;
class GameState;
class ResultCard;
class SignGoToUpgrade;

class PopUpEND : public Sprite {
 public:
  explicit PopUpEND(GameState& level);
  // Flushes what the level has only noted in the saved data.
  ~PopUpEND() override;

  // Settles and saves the outcome. The pop-up stays hidden until `show`.
  void init(bool won);
  void show();
  // What an arcade cabinet shows instead after Survival. It leads to the local ranking.
  void askForInitials();

  void goToNextLevel();
  void replay();
  // Start or shoot while the card is not yet `showing`.
  void pressEnterWithKeyboard();

  [[nodiscard]] const Settlement& result() const { return result_; }
  // The outcome is settled, and the card is on its way.
  [[nodiscard]] bool decided() const { return decided_; }

  bool showing = false;  // The card has settled, and its buttons work.

 private:
  void addButtons();
  void addButton(std::string_view picture, double offset, void (PopUpEND::*route)());
  void addUpgradeSign();
  void addCelebration();
  void addWinSlide();
  // Unless the arcade's Survival asks for initials instead.
  [[nodiscard]] bool showsCard() const;
  // The glyphs of the card's frames as it appears and of the sign's, for the time until it shows.
  [[nodiscard]] std::vector<GlyphCache::Wanted> glyphsAhead() const;
  void showPopUp();
  void slideSignOut();
  // Once the card and the sign beside it have stopped.
  void cameToRest();
  void goToLevelSelection();
  void goToMenu();

  GameState& level_;
  Settlement result_;
  bool decided_ = false;
  int motions_ = 0;  // Of the card and the sign, those still under way.
  ResultCard* card_ = nullptr;
  // Each is there only when it is due.
  SignGoToUpgrade* signGoToUpgrade_ = nullptr;
  Celebration* celebration_ = nullptr;
  DisplayObject* winSlide_ = nullptr;
};

}  // namespace game
