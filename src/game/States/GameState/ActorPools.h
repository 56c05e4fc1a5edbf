// The pools from which a running level takes its cells, shots, items and effects.
#pragma once

#include <array>

#include "engine/scene/Pool.h"
#include "game/GameElements/PlayWords.h"
#include "game/Prelude.h"

namespace game {

class GameState;

// A pooled actor is built from the level, `explicit T(GameState&)`, has a record `T::Params`, and starts
// each use with `initialize(const Params&)`.
template <class T>
using LevelPool = Pool<T, GameState>;

// The order of the pools is the order in which their objects are updated.
struct ActorPools {
  explicit ActorPools(GameState& host);

  [[nodiscard]] const PoolBase& cellPool(CellKind kind) const;
  // Of the ten kinds together, the dying included.
  [[nodiscard]] int liveCells() const;

 private:
  GameState& host_;

 public:
  LevelPool<class ClonocelulaMayor> clonocelulaMayorPool{host_};
  LevelPool<class ClonocelulaMedia> clonocelulaMediaPool{host_};
  LevelPool<class ClonocelulaMenor> clonocelulaMenorPool{host_};
  LevelPool<class ClonoMadre> clonoMadrePool{host_};
  LevelPool<class ClonoEscupidora> clonoEscupidoraPool{host_};
  LevelPool<class ClonoCruz> clonoCruzPool{host_};
  LevelPool<class ClonoCanion> clonoCanionPool{host_};
  LevelPool<class ClonoBomba> clonoBombaPool{host_};
  LevelPool<class ClonoHielera> clonoHieleraPool{host_};
  LevelPool<class ClonoVolcanica> clonoVolcanicaPool{host_};

  LevelPool<class ClonoMoco> clonoMocoPool{host_};
  LevelPool<class ClonoGota> clonoGotaPool{host_};
  LevelPool<class ClonoTrap> clonoTrapPool{host_};
  LevelPool<class ClonoHielo> clonoHieloPool{host_};
  LevelPool<class ClonoVolcan> clonoVolcanPool{host_};

  LevelPool<class Projectile_Normal> projectileNormalPool{host_};
  LevelPool<class Projectile_Continued> projectileContinuedPool{host_};
  LevelPool<class Projectile_Mini> projectileMiniPool{host_};
  LevelPool<class Projectile_Fire> projectileFirePool{host_};
  LevelPool<class Projectile_Multi> projectileMultiPool{host_};
  LevelPool<class Projectile_Parabolic> projectileParabolicPool{host_};
  LevelPool<class Projectile_Murder> projectileMurderPool{host_};
  LevelPool<class Projectile_Homing> projectileHomingPool{host_};
  LevelPool<class Projectile_Chainer> projectileChainerPool{host_};

  LevelPool<class PowerUp> powerUpPool{host_};
  LevelPool<class Fruit> fruitPool{host_};

  LevelPool<class FxImpact> fxImpactPool{host_};
  LevelPool<class FxCriaBirth> fxCriaBirthPool{host_};
  LevelPool<class FxPowerUp> fxPowerUpPool{host_};
  LevelPool<class FxScore> fxScorePool{host_};
  LevelPool<class FxAchievement> achievementPool{host_};
};

}  // namespace game
