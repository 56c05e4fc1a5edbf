// The end of the story: three bosses, each inside the last, and Dede inside them all.
//
// Level_001.cpp is the script of the fights, Level_001Hooks.cpp what the bosses ask of it, and
// Level_001Ending.cpp all that follows the last hit.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/Texture.h"
#include "game/GameElements/FirstShown.h"
#include "game/States/GameStates/BossGameState.h"

namespace game {

class BossEndMovie;
class ClonoBoss;
class ClonoBossBall;
class ClonoBossExplosion;
class ClonoBossGiant;
class ClonoBossPendulum;
class ClonoCompuerta;
class ClonoRayMoving;
class ClonoRayQuiet;
class LifeBar;
class RayCollisionBox;

namespace Levels::BossWorld {

class Level_001 final : public BossGameState {
 public:
  Level_001();

  // The clips that the fights and the ending make at a frame past their first (see FirstShown).
  [[nodiscard]] static std::vector<FirstShown> firstShownFrames();

  void initialize() override;

  // ---- Hooks ----
  void showLifeBar() override;
  void updateLifeBar(double ratio) override;
  void startRayMoving(Vec2 at, bool right) override;
  void updateRayMoving(Vec2 at) override;
  void endRayMoving() override;
  void startRayQuiet(Vec2 at) override;
  void updateRayQuiet(double x) override;
  void endRayQuiet() override;
  void addRayCollisionBox(double x, double vel) override;
  void updateRayCollisionBox(double x) override;
  void endRayCollisionBox() override;
  void moverCompuertas(int giantsColumn) override;
  void goDownCompuertas() override;
  void goUpCompuertas() override;
  void createEsbirrosEnCompuertas() override;
  [[nodiscard]] double cordonX() const override;
  [[nodiscard]] double cordonY() const override;

  // ---- Ending ----
  void showEndPopUp() override;
  // The film ahead of the end pop-up, in the builds that have one.
  void addEndMovie(const Texture& film);
  void removeEndMovie();
  void resumeVideo() override;
  void pause(Seconds appearTime, int player) override;
  using GameState::pause;
  void pressEscapeWithKeyboard(int player) override;

  // Each is null while it is not in play.
  Ref<ClonoBossGiant> clonoBossGiant;
  Ref<ClonoBossPendulum> clonoBossPendulum;
  Ref<ClonoBossBall> clonoBossBall;
  Ref<ClonoCompuerta> compuertaIzq;
  Ref<ClonoCompuerta> compuertaDer;
  Ref<ClonoRayMoving> clonoRayMoving;
  Ref<ClonoRayQuiet> clonoRayQuiet;
  Ref<RayCollisionBox> rayCollisionBox;

  LifeBar* lifeBar = nullptr;

 private:
  // The ball breaks into two halves of its shell, the right one tumbling out of step with the left.
  static constexpr std::string_view SHELL = "ball_carcaza";
  static constexpr int RIGHT_SHELL_FRAME = 3;
  // Dede's looks: as it waits inside, as it pops out, and as it comes along to the fireworks.
  static constexpr std::string_view DEDE_INSIDE = "scared";
  static constexpr std::string_view DEDE_OUT = "happy";
  static constexpr std::string_view DEDE_ALONG = "neutral";
  static constexpr std::array DEDE_MOODS{DEDE_INSIDE, DEDE_OUT, DEDE_ALONG};

  static constexpr int CANT_EXPLOSIONS = 4;
  static constexpr Vec2 DEDE_HOME{240, 120};

  // Where a boss goes to die, and how large its explosions are.
  struct Death {
    Vec2 centre;
    Vec2 area;
    double scale;
  };

  // ---- Fights ----
  void playMusic() override;
  void playTheme(int boss);
  void createExplosionsAndDede();
  void callFirstWithDelay();
  void createBossGiant();
  void endFirstBoss();
  void createBossPendulum();
  void endSecondBoss();
  void createBossBall();
  void beginInterlude();
  void endInterlude(ClonoBoss& fallen, int nextBoss);
  // Runs `then` when the boss has been exploding for a while.
  void blowUp(ClonoBoss& boss, const Death& death, Callback then);
  void animateExplosions(const Death& death);
  void stopExplosions();

  // ---- Hooks ----
  void addLifeBar(Sprite& overlay) override;
  Tween& fillLifeBar(double ratio, Seconds duration);
  void hideLifeBar();

  // ---- Ending ----
  void endThirdBoss();
  void destroyBossCels();
  void putDede();
  void changeDede(std::string_view mood, bool pop);
  void animateBallBreaking();
  void fling(Image& piece, Vec2 peak, double landingX);
  void startWinAnimation();
  void addFireworks();
  void fadeToBlack();
  void onTobrinoRevived(int player) override;
  void tobrinoWin() override {}
  [[nodiscard]] bool movieIsShowing() const;

  Sprite* explosionSprite_ = nullptr;
  std::array<ClonoBossExplosion*, CANT_EXPLOSIONS> explosions_{};
  Image* dede_ = nullptr;
  BossEndMovie* bossEndMovie_ = nullptr;
};

}  // namespace Levels::BossWorld
}  // namespace game
