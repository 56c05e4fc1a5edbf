// A jar that hangs for a moment, blinks and falls. A shot breaks it, unless it is of gold.
#pragma once

#include "engine/display/Image.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

class KunfuMasterGameState;

enum class JarKind { normal, gold };

class KunfuMasterJar final : public WorldEnemy {
 public:
  struct Params {
    Vec2 at;
    JarKind kind = JarKind::normal;
  };

  explicit KunfuMasterJar(KunfuMasterGameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;
  void handleBeginContact(const Contact& contact) override;

 private:
  void hang();
  void fall();
  void matar();
  void showPicture(bool flash);

  KunfuMasterGameState& dojo_;
  Image picture_;
  JarKind kind_ = JarKind::normal;
  int contToFall_ = 0;
  double velY_ = 0;  // Units for each frame at 30 a second.
};

}  // namespace game
