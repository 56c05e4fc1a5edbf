// The hero: he walks, dashes and shoots upward by the input actions of his own channel.
//
// Each section below is implemented in the file of its name in Tobrino/.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/input/Action.h"
#include "engine/scene/PhysicsObject.h"
#include "game/GameElements/FirstShown.h"
#include "game/GameElements/PlayWords.h"
#include "game/GameElements/Weapons.h"
#include "game/Prelude.h"

namespace game {

class Clonocelula;
class GameState;
class TobrinoViews;
class WorldEnemy;

enum class HeroState { unset, teleporting, normal, quiet, almost_win, win, dead, reviving, transformed };
constexpr auto wordsOf(HeroState) {
  return words("unset", "teleporting", "normal", "quiet", "almost_win", "win", "dead", "reviving",
               "transformed");
}

class Tobrino : public PhysicsObject {
 public:
  static constexpr double NORMAL_MAX_VEL = 110;
  static constexpr double DASH_MAX_VEL = 275;
  static constexpr int DASH_FRAMES = 7;

  struct Params {
    int tobrinoN = 0;  // The player, and the input channel that he reads.
    Vec2 start;
    Direction startingDirection = Direction::right;
    int entrance = 0;  // Which of the two entrances he makes.
  };

  Tobrino(GameState& level, const Params& params);

  // ---- Movement ----
  void update(Seconds timeDelta) override;
  [[nodiscard]] bool facingLeft() const { return facingLeft_; }
  [[nodiscard]] bool dashing() const { return contDashing_.has_value(); }

  // ---- Animation ----
  [[nodiscard]] std::string_view currentAnimation() const;

  // ---- States ----
  void teleport();
  void setAsWinning();
  void win();
  void lose();
  void revive();
  void forceRevive();
  void forceIdle(std::optional<Direction> facing = {});
  void forceQuiet();
  void forceNormal();
  void forceRunTo(double targetX);
  void transformToPaddle();
  void petrify();
  void pauseAnims(bool play);
  // While play stands still he does nothing, and his pictures stay where they are.
  void pause();
  void unpause();
  [[nodiscard]] bool paused() const { return paused_; }
  [[nodiscard]] bool isBeingRevived() const;

  // ---- Weapons ----
  // The flashes of the guns that fire while held, which each plays on, hidden, from when the gun is taken up,
  // at the frame that it has reached when it first shows (see FirstShown).
  [[nodiscard]] static std::vector<FirstShown> firstShownFrames();
  void changeProjectile(Weapon weapon);
  void updateAccess();
  [[nodiscard]] Weapon projectilesState() const { return gun_.traits->weapon; }

  // ---- Damage ----
  // True if the hero or his shield took the hit.
  bool hurtJ(bool byCell, bool snowyCell = false);
  void activateShield();
  void deactivateShield(bool completely);
  void activateInvulnerability(bool endless = false);
  void deactivateInvulnerability();
  void activateClonoTrap();
  void deactivateClonoTrap();
  [[nodiscard]] bool shieldOn() const { return shield_ != Shield::none; }
  [[nodiscard]] bool invulnerabilityOn() const { return contInvulnerable_.has_value(); }
  [[nodiscard]] bool isHurt() const { return contHurt_.has_value(); }
  [[nodiscard]] bool trapped() const { return contToUntrap_.has_value(); }
  void handleBeginContact(const Contact& contact) override;
  void handleEndContact(const Contact& contact) override;

  const int tobrinoN;
  HeroState state = HeroState::unset;
  bool controlsEnabled = false;
  int controlsEnabledCont = -1;     // Set to 0, it turns the controls on at the next update in `normal`.
  bool otherTobrinoIsOver = false;  // In co-op, the partner stands close enough to revive him.

  // The tutorial opens these one by one.
  bool movingLeftEnabled = true;
  bool movingRightEnabled = true;
  bool shootingEnabled = true;
  bool dashingEnabled = true;

  Signal<> onStartGame;                  // The entrance is over.
  Signal<> onWinComplete;                // He has teleported out.
  Signal<> onForcedEnded;                // A forced run has arrived.
  Signal<int> onRevived;                 // With the player.
  Signal<int, bool, bool> onTakeDamage;  // With the player, byCell and snowyCell.

 private:
  // Frames since something began; empty while it is not going on.
  using FrameCount = std::optional<int>;

  enum class Shield { none, whole, cracked };

  // What is forgotten whenever the hero stops shooting.
  struct Trigger {
    static constexpr int LONG_AGO = 100;

    bool isShooting = false;
    bool nonStopShooting = false;
    bool isCharging = false;
    int contCharging = 0;
    int chargeLevel = 0;
    int contShootAgainNormal = LONG_AGO;  // Frames since the last single shot,
    int contShootAgain = LONG_AGO;        // and since the last held one.
  };

  struct Gun {
    const WeaponTraits* traits = &traitsOf(Weapon::normal);
    int weaponCont = 0;  // Ammunition spent,
    int weaponTime = 0;  // out of this much.
  };

  static Filter fullFilter();
  [[nodiscard]] bool inVaus() const;
  [[nodiscard]] bool pressed(Action action) const;
  [[nodiscard]] bool held(Action action) const;

  void updateInControl();
  void walkAndDash();
  void startDash();
  void run(Direction side, double speed);
  void face(Direction side);
  void updateRestPose();
  void endRestPose();
  void wrapAround();
  void chooseAnimation();
  void animateMoving(Direction side);
  void animate(std::string_view clip, bool loop);
  void animateIdle();
  void animationOver(std::string_view clip);
  [[nodiscard]] bool playsHit() const;
  [[nodiscard]] std::string_view shootAnimation(bool running) const;
  [[nodiscard]] std::string_view chargeAnimation(bool running) const;

  void arrive();
  void dropPowers();
  void settle();
  void getUp();
  void updateWinCountdown();
  void teleportOut();
  void updateForcedRun();
  void awaitPartner();
  void updateCoopRevive();

  void updateShooting();
  void updateCharge();
  void fireOnPress(int gap);
  void fireWhileHeld();
  void showMuzzleFlash(double jitter);
  void shootProjectile(double jitter, int cost, double lowerBy = 0);
  [[nodiscard]] double muzzleX() const;
  void chargeStepOver(std::string_view clip);
  void stopCharging();
  void takeUp(Weapon weapon);
  void resetShootVars();
  [[nodiscard]] double ammunitionLeft() const;  // 1 full, 0 spent.
  void showAmmunition();
  void endEmptiedWeapon();

  void touchCell(Clonocelula& cell);
  void touchHazard(WorldEnemy& hazard, const Contact& contact);
  void flinch();
  void startBlink(double spent);
  void endBlink();
  void swingAlpha(double low, double high);
  void updateConditions();
  void updateInvulnerability();

  GameState& level_;
  const int entrance_;
  bool paused_ = false;
  TobrinoViews& views_;

  bool facingLeft_ = false;
  FrameCount contDashing_;
  int contInactive_ = 0;
  bool isInactive_ = false;
  int restAnimN_;
  int nVueltasHaciaDerecha_ = 0;  // Wraps in a row; negative ones went leftwards.

  std::optional<double> objectiveX_;  // Of a forced run.
  FrameCount wonCont_;
  int delayAfterWin_;
  double otherTobrinoIsOverCont_ = -1;

  Gun gun_;
  Trigger trigger_;
  int chargeAccess_ = 0;

  FrameCount contHurt_;
  bool decreaseAlpha_ = true;
  bool doFirstHit_ = true;
  Shield shield_ = Shield::none;
  FrameCount contInmunityPostShield_;
  FrameCount contInvulnerable_;
  const int invulnerableTime_;
  bool infiniteInvulnerability_ = false;
  FrameCount contToUntrap_;
};

}  // namespace game
