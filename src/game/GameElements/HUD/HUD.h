// The overlay of a running level: the touch controls, the pause button and the status panels.
//
// While it is not `touchable` neither the controls nor the pause button take a new touch. The panels move on
// the play clock, the controls' hints on the global one.
#pragma once

#include <vector>

#include "engine/display/GlyphCache.h"
#include "engine/display/Sprite.h"
#include "game/GameElements/HUD/TouchControls.h"
#include "game/GameElements/PlayWords.h"

namespace engine {
class TextField;
}

namespace game {

class CoinCounter;
class GameState;
class HUDLife;
class HUDWeapon;
class PopUpUNLOCKED;
class RainWarning;

class HUD : public Sprite, public TouchControls {
 public:
  static constexpr double PC_DISPLACEMENT_Y = 10;  // Lifts the top row.

  explicit HUD(GameState& level) : level_(level) {}

  // The glyphs that the panels of a level of `world` show as it opens, at `pixelsPerUnit`, and those of every
  // digit of its counts: for its loading screen to ask ahead, so that the level's first frame draws them for
  // no more than the others. Without `showData`, as in the tutorial, it names the tutorial (see `init`).
  [[nodiscard]] static std::vector<GlyphCache::Wanted> glyphsAhead(World world, int levelNum, int cantPlayers,
                                                                   bool showData, double pixelsPerUnit);

  // Without `showData` it shows the tutorial's name and an endless heart.
  void init(int cantPlayers, int health, bool showData, double bgWidth, double bgHeight);

  void setHealth(int player, int value, bool hurt);
  void setScore(int score);
  // Only in Survival.
  void setSecondsSurvived(int seconds);

  // `num` is the weapon's slot in the panel: see WeaponTraits::hudSlot.
  void changeWeapon(int num, int player);
  void updateWeaponBar(double ratio, int player);
  void updateCharge();

  // Warns of a rain that comes in at `rainX`, from that side.
  void animateGluck(Direction side, double rainX);
  void animateCoins(Vec2 from);

  void unlockSpecial(Drop id, Vec2 at);
  PopUpUNLOCKED* popUpUnlocked = nullptr;  // The latest, also after it has closed.

 private:
  struct Player {
    Sprite* damageFx;
    HUDWeapon* weapon;
    HUDLife* life;
  };

  void addPlayers(Sprite& panels, int cantPlayers, int health, bool showData);
  void addTopRow(Sprite& panels, bool showData);
  void fitTopShade();

  GameState& level_;
  std::vector<Player> players_;
  Image* topShade_ = nullptr;
  std::vector<TextField*> topLines_;
  TextField* scoreText_ = nullptr;
  TextField* secondsSurvivedText_ = nullptr;
  CoinCounter* coins_ = nullptr;
  RainWarning* rainWarning_ = nullptr;
};

}  // namespace game
