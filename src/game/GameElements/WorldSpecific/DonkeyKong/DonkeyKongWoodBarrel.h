// A barrel that falls from above the arena and bursts on the floor, on a shot or on a hero. One of wood
// leaves an item; a keg of TNT burns on while it explodes, and leaves embers if it reached the floor.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/PlayWords.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

class DonkeyKongGameState;
class Projectile;

enum class BarrelKind { wood_barrel, tnt, random };
constexpr auto wordsOf(BarrelKind) { return words("wood_barrel", "tnt", "random"); }

class DonkeyKongWoodBarrel final : public WorldEnemy {
 public:
  struct Params {
    Vec2 at;
    BarrelKind kind = BarrelKind::random;
    Drop puToCreate = Drop::random;
  };

  // A fall that starts gently and gathers pace ever faster, by frames at 30 a second.
  struct Descent {
    double velY = 0;
    double accel = 0;

    // The drop of one step.
    double advance();
  };

  static constexpr double BURST_Y = 256;

  explicit DonkeyKongWoodBarrel(DonkeyKongGameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;
  void handleBeginContact(const Contact& contact) override;
  [[nodiscard]] bool hurtsOnTouch(const Contact& /*contact*/) const override {
    return hurts || breakingOnHero_;
  }

  [[nodiscard]] BarrelKind kind() const { return kind_; }
  [[nodiscard]] Descent descent() const { return descent_; }
  [[nodiscard]] bool exploded() const { return exploded_; }

 private:
  void fall();
  void takeShot(Projectile& shot);
  void burst();

  DonkeyKongGameState& site_;
  ActorAnimation anim_;
  BarrelKind kind_ = BarrelKind::wood_barrel;
  Drop puToCreate_ = Drop::random;
  Descent descent_;
  double velRotation_ = 0;
  bool exploded_ = false;
  // For the rest of the step in which it bursts on a hero, who may hear of the contact after the barrel.
  bool breakingOnHero_ = false;
};

}  // namespace game
