// The running level: the base of every world state, level script and Survival.
//
// Each section below is implemented in the file of its name in GameState/. Actors, the HUD and the
// pop-ups are given the level when they are built and call what is public; scripts use the rest.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Juggler.h"
#include "engine/scene/State.h"
#include "game/GameElements/CurrentLevelData.h"
#include "game/States/GameState/ActorPools.h"
#include "game/States/GameState/Records.h"
#include "game/States/GameState/Wave.h"
#include "game/States/ScreenRoles.h"

namespace engine {
class Image;
class Quad;
}  // namespace engine

namespace game {

class BombFlash;
class Clonocelula;
class ErrorGlitch;
class FreezeGlitch;
class FxSign;
class HUD;
class HUDCombo;
class PopUpCHAT;
class PopUpEND;
class PopUpPAUSE;
class PopUpSECONDCHANCE;
class Tobrino;
class WhiteFlash;

class GameState : public State, public ActorPools, public LevelRole {
 public:
  GameState(World worldId, int players, const LevelPlan& plan, const Arena& shape = {});
  ~GameState() override;

  // ---- SetUp, Frame ----
  void initialize() override;
  void update(Seconds timeDelta) override;
  void destroy() override;

  [[nodiscard]] bool inPlay() const { return state == LevelState::normal; }
  // What shows a level's arena on a background of that size: its zoom is the scale of the level's world and
  // its HUD on the stage.
  [[nodiscard]] static Camera cameraOn(Vec2 background);
  [[nodiscard]] bool isFinale() const { return levelNum == Constants::CANT_LEVELS_PER_WORLD; }
  [[nodiscard]] Tobrino& hero(int player = 0) const { return *tobrinos.at(player); }
  [[nodiscard]] int getClosestTobrinoToX(double x) const;
  [[nodiscard]] Juggler& clock(OnClock which);

  // ---- Cells ----
  // The counted creator: refuses outside play and beyond the wave's quota.
  virtual void createCell(CellKind kind, const CellRequest& request = {});
  virtual void createClonocelulasMedias(Vec2 at, Rank rank = Rank::basic, int lessLives = 0);
  virtual void createClonocelulasMenores(Vec2 at, Rank rank = Rank::basic, int lessLives = 0);
  // A cell that is born in a puff, outside the quota, unless `liveLimit` of its kind are alive. Its first
  // jump is `cria` unless the request names another.
  void createMinion(CellKind kind, const CellRequest& request, int liveLimit, std::string_view sound = {});
  void createClonoCria(const CellRequest& request);
  void createClonoExplosion(Vec2 at);
  void createClonoEscupitajo(Vec2 at);
  void createClonoCruzada(Vec2 at, double startingAngle);
  void createClonoBalazo(Vec2 at);
  void createClonoLluvia(double x, double angle);
  void createClonoGota(double x, double angle);
  void createClonoTrap(Vec2 at);
  void createClonoHielo(double x);
  void createClonoVolcan(double x);
  void playRainLightning();

  // ---- Shots ----
  void createProjectile(const ShotRequest& shot);
  // The nearest cell within `dist`, leaving out the one numbered `lastCell`.
  [[nodiscard]] std::optional<CellTarget> getAngleToNearestCell(Vec2 from, double dist, int lastCell) const;

  // ---- Drops ----
  void createItem(Vec2 at, double puChance, Drop powerUpToCreate = Drop::random);
  void createFruit(Vec2 at);
  virtual void createPowerUp(Vec2 at, Drop id = Drop::random);
  void createSpecialItem(Vec2 at, Drop id);
  void unlockSpecial(Drop id, Vec2 at);
  // The card of `closed` was closed: play resumes.
  void hideSpecial(Drop closed);

  // ---- PowerUps ----
  virtual void activatePowerUp(PowerUpId id, int player, Vec2 at);
  void freezeCels();
  void unfreezeCels();
  void appearFreeze();
  void disappearFreeze();
  void bombCels();
  void destroyAllCels();
  void trapPlayer(int player);
  // Every live cell: the small, the medium, the big, then the special kinds.
  void forEachCell(const std::function<void(Clonocelula&)>& visit) const;

  // ---- Score ----
  virtual void addOneCombo();
  void addToScore(int scoreToAdd, Vec2 at, bool multiplyByCombo = false);
  void cellKilled(bool byInvulnerability);
  void coinCollected(Vec2 at, int times = 1);
  void showAchievement(std::string_view text, std::string_view id) final;
  void createFxPowerUp(const std::string& id, Vec2 at);
  void createFxImpact(Vec2 at, bool miss = false, double scale = 1);
  // `sound` plays only if the puff is shown.
  void createFxCriaBirth(Vec2 at, Direction direction, std::string_view sound = {});
  void createFxScore(int score, Vec2 at);

  // ---- Screen ----
  Tween& shakeCam(Seconds duration, double intensity, ShakeOptions options = {});
  void stopAllShakes();
  void resetShakeTarget();
  // On the play clock `onDone` runs when the new picture is in place; on the global one, a second later.
  void changeToBg(std::string previous, std::string actual, Callback onDone, OnClock on = OnClock::play,
                  Seconds duration = 1s);
  void showBg(std::string_view picture);
  void disappearWhiteFlash(Color color);
  // `value` is a fraction of the normal level.
  void changeMusicVolume(double value, Seconds duration);

  // ---- Outcome ----
  void lose(bool immediately = false);
  // Whether a loss at this moment would be followed by the offer.
  [[nodiscard]] bool offersSecondChance() const;
  [[nodiscard]] bool offersSecondChanceNow() const;  // Its card is up.
  void refuseSecondChance();
  void activateSecondChance();
  void setAsWinning();
  virtual void win(bool makeTobrinoWin = true);
  virtual void showEndPopUp();
  // A pop-up over the level has come to rest: from now on the level and the pop-up are drawn from one
  // picture, with what still moves over it, until play resumes.
  void holdStillWithPopUp();
  // Asked at a win, for an achievement: in Arkanoid, hero 0's paddle is big; in Pong, the scores are level.
  [[nodiscard]] virtual bool worldFeatHolds() const { return false; }

  // ---- Pause ----
  virtual void pause(Seconds appearTime, int player);
  void pause(Seconds appearTime = 1s) final { pause(appearTime, 0); }
  void unpause();
  void cleanPaused() { unpause(); }
  void pauseOrUnpause(int player);
  void paralyze();
  void unparalyze();
  [[nodiscard]] bool isPausedOrParalyzed() const final { return gamePaused || gameParalyzed; }
  void cameBackFromDeactivated() final;

  // ---- Keys ----
  void chatBtnTouchable(bool touchable, bool hudTouchable);
  [[nodiscard]] bool chatAwaitsTap() const;
  void makeControlsUnvisibleUntouchable();
  void makeControlsVisibleTouchable();
  void goToMenu();
  void pressEscapeWithKeyboard(int player) override;
  void pressBackWithKeyboard(int player) override;
  void pressEnterWithKeyboard(int player, bool enter) override;
  void pressRightWithKeyboard(int player) override;
  void pressLeftWithKeyboard(int player) override;
  void pressUpWithKeyboard(int /*player*/) override {}
  void pressDownWithKeyboard(int /*player*/) override {}
  void endEnterWithKeyboard() override {}

  const World world;
  const int levelNum;  // 1 to 10; 0 in Survival.
  const int cantPlayers;
  const Arena arena;
  const int lateralWidth;  // The margin on either side of the playable area.
  CurrentLevelData& currentLevelData;

  LevelState state = LevelState::normal;
  bool gamePaused = false;     // The pause or the second chance is on the screen.
  bool gameParalyzed = false;  // A script or a pop-up holds play.
  bool popUpEndAdded = false;  // The end is on the screen, or a second chance is on its way.
  bool thingsStarted = false;  // Hero 0 has arrived.
  bool celsFreezed = false;
  int difficulty;  // What the worlds scale their hazards by, 0 to 9.
  int cellsKilledWhileInvulnerable = 0;
  bool ghostCells = world == World::Pacman;  // The three sizes are ghosts, mortal only under the pill.
  bool cellsPilled = false;                  // Ghosts made now start under the pill,
  bool cellsFlickering = false;              // which is about to run out.
  int cellCont = 0;                          // The number that the next cell takes.

  int cantCels;   // The running wave is spent once it has made this many counted creations,
  int nCels = 0;  // of which it has made these.
  int cantCamadas;
  int nCamada = 0;  // The next of the waves after the first.

  Juggler gameJuggler;   // The play clock: stands still in a pause, a paralysis and an intro.
  Juggler clonoJuggler;  // The spawn clock: also while the cells are frozen and after a loss.

  // Owned by the screen's layers and objects, from `initialize` on.
  std::vector<Tobrino*> tobrinos;
  Image* bg = nullptr;
  WhiteFlash* whiteFlash = nullptr;
  HUD* hud = nullptr;
  PopUpCHAT* chatText = nullptr;
  PopUpEND* popUpEnd = nullptr;
  PopUpPAUSE* popUpPause = nullptr;
  PopUpSECONDCHANCE* popUpSecondChance = nullptr;

 protected:
  using Lines = std::vector<std::string>;  // Keys of dialogue, without their "chat_".

  // Values of `counter` outside an intro.
  static constexpr int NO_INTRO = -1;
  static constexpr int INTERLUDE = -2;  // The clocks run, but a freeze does not wear off.

  // ---- Script: what a level is written in ----
  // Schedules a wave and makes its size the quota.
  void send(const waves::Wave& wave);
  void send(waves::Quota quota, const waves::Wave& wave);
  // Schedules creations and leaves the quota as it is.
  void schedule(const waves::Wave& wave);
  // Makes one creation now, whatever its delay.
  void create(const waves::Spawn& spawn);
  // Shows a dialogue, then goes on with `then`: at once in hardcore, where nobody talks.
  void say(const Lines& lines, Callback then = {});
  void setChatY(double y);
  // Runs a step of the script after a delay on the play clock.
  void after(Seconds delay, Callback step);
  // Stops play, says the last words, and wins.
  void finishWith(const Lines& lines);

  // For a constructor: the level opens with an intro, which holds the clocks and the first wave back until
  // `createFirstClonocells`. The steps come at counts of `counter`, in frames at 30 a second.
  void scriptIntro();
  void atIntroFrame(int frame, Callback step);
  // The two usual intros, each for a constructor.
  void introduceWith(Lines lines);
  void introduceBg(std::string previous, std::string actual, Seconds duration = 1s);
  // Ends the intro: the clocks run, the sign shows and `createCels` sends the first wave.
  void createFirstClonocells();

  // ---- Hooks ----
  virtual void createCels() {}
  // Sends wave `n` of those after the first. `nCels` is 0 by then, so the wave lasts until its quota is met.
  virtual void crearNuevaCamada(int n);
  // The world's own rules, once a frame: after everything common, before the intro's steps.
  virtual void updateWorld() {}
  virtual void addLifeBar(Sprite& /*overlay*/) {}
  virtual void createBorders();
  virtual void createPlatforms() {}
  virtual void createTobrinos();
  virtual void addTobrinos();
  virtual void startThings();
  virtual void createFxSign();
  virtual void playMusic();
  virtual void checkIfThereAreNoCels();
  virtual void checkWinning();
  virtual Drop modifySelectedPowerUp(Drop id) { return id; }
  virtual void randomizeBg();
  virtual void changeBg();
  virtual void playerHurted(int player, bool byCell, bool snowyCell);
  virtual void deadHandler(int player);
  virtual void onTobrinoRevived(int player);
  virtual void makeSpecialThingsWhenLose() {}
  virtual void tobrinoWin();
  virtual void winComplete();
  [[nodiscard]] virtual bool drawSpiderwebs() const { return true; }
  [[nodiscard]] virtual bool drawFloorThings() const { return true; }
  [[nodiscard]] virtual bool drawAnimated() const;

  // The pieces of `createBorders`, for the arenas that lack some.
  void createFloors();
  void createRoof();
  void createWalls();

  // A script sets these in its constructor.
  std::string bgExtra = "1";
  std::string musicName;
  int tobrinoStartingY = 260;
  bool showGo = true;
  bool startWithTobrinos = true;
  bool secondChanceOn = true;
  bool canAppearPowerUp = true;
  bool canAppearInvulnerability = true;
  bool canAppearBomb = true;
  bool canAppearFreeze = true;
  // The level's waves may carry a special item. While it is owed, it holds a place in its wave's quota,
  // which only the closing of its own card gives back: a chest's card found meanwhile leaves it be.
  bool plantsSpecialItem = false;
  std::optional<Drop> heldInQuota;

  int counter = NO_INTRO;  // From 0 up it counts the frames of an intro, and both clocks stand still.
  const bool coopMode;
  bool jumpDialogs = false;  // This is a retry after a loss.
  bool tobrinosAdded = false;
  int framesSurvived = 0;
  int unfreezeCont = -1;  // Frames since the freeze began; -1 without one.
  double puChanceIncrease = 0;
  FxSign* sign = nullptr;

 private:
  struct IntroStep {
    int frame;
    Callback run;
  };

  void createBackground();
  void createOverlays();
  void createSkinStuff();
  void startPlaying();
  void countSeconds();
  void advanceIntro();
  void updateErrors();
  void updateFlashes();
  void updateCombos();
  void updateFreeze();
  void checkCoopRevive();
  void endFreeze();
  [[nodiscard]] bool checkIfNoneCellIsOnSight() const;
  void playFireSound();
  void computeDropBonus();
  [[nodiscard]] Drop drawPowerUp();
  [[nodiscard]] bool rejectsPowerUp(PowerUpId id);
  void shakeStep(double intensity, bool changingBg);
  void jolt(double intensity);
  void showPopUpSecondChance();
  void closeSecondChance();
  void reviveSecondChance();
  void enableControls();
  void applyHold();
  void chatTouched(const Touch& touch);
  void confirmEnd();

  const int tobrinoStartingX_;
  const int startingHealth_;
  std::vector<std::unique_ptr<Tobrino>> heroesInTheWings_;  // Built, and not yet added.
  std::vector<IntroStep> introSteps_;
  bool introSendsFirstWave_ = false;
  int contWinning_ = 0;
  int unfreezeTime_ = 0;
  int cellsKilledWhileFrozen_ = 0;
  bool canPlayFireSound_ = true;

  int contToStopComboStreak_ = -1;  // Frames since the streak's last kill.
  double alphaCombo_ = 0;

  Owner shakes_;
  Owner musicFade_;
  Vec2 cameraRest_;
  int shakeCount_ = 0;
  std::string previousBg_ = "bg1";
  std::string actualBg_ = "bg1";
  int bgToShow_ = 0;

  class ErrorGlitches* errorGlitchs_ = nullptr;
  FreezeGlitch* freezeGlitch_ = nullptr;
  BombFlash* bombFlash_ = nullptr;
  HUDCombo* hudArcade_ = nullptr;
  Quad* startFlash_ = nullptr;  // Unseen above the HUD, it catches the taps that advance a dialogue.
};

}  // namespace game
