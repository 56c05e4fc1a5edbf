/*
 * Stacks clips into a barrel, parks it above the screen, and drops it onto its rest line through a
 * chain of delayed tweens. Each phase change then alters only the layer of cells, first swapping
 * its clip and then hiding it. The fall and its thud run on the level's gameJuggler, while the
 * clips advance through update().
 */
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongClonoBarrel.h"

#include "game/Constants.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double WAITING_Y = -20;
constexpr double BIRTH_HEIGHT = 60;
constexpr double CLEARANCE = 6;
constexpr double ART_SCALE = 0.5;
// From the barrel's top left corner.
constexpr Vec2 FULL_LOAD_AT{-1, -22};
constexpr Vec2 HALF_LOAD_AT{0, -13};
constexpr Vec2 LID_AT{30, 3};
constexpr Seconds THUD_DELAY = 0.8s;

struct Leg {
  Seconds duration;
  Ease curve;
  double height;  // Above the rest line, at its end.
};
constexpr std::array<Leg, 5> FALL{{{1s, Ease::easeIn, 0},
                                   {0.12s, Ease::easeOut, 7},
                                   {0.08s, Ease::easeIn, 0},
                                   {0.06s, Ease::easeOut, 3},
                                   {0.04s, Ease::easeIn, 0}}};

}  // namespace

// addLayer() runs inside the initializer of cells_ and pushes into layers_, so layers_ must stay
// declared before cells_.
DonkeyKongClonoBarrel::DonkeyKongClonoBarrel(GameState& level, Vec2 rest, int num)
    : GameObject({}, Constants::OIL_BARREL_Z),
      birthPos{rest.x, rest.y - BIRTH_HEIGHT},
      gameState_(level),
      num_(num),
      normalY_(rest.y),
      cells_(addLayer("clono_lleno_idle", FULL_LOAD_AT)) {
  setPosition({rest.x, WAITING_Y});
  inverted = true;
  const ActorAnimation& barrel = addLayer("barril_vacio_idle", {});
  if (num == 1) addLayer("barril_tapa", LID_AT);
  // The pivot lies 6 below the barrel's bottom, so the barrel stands that much above its position.
  view.pivotX = barrel.width() / 2;
  view.pivotY = barrel.height() + CLEARANCE;
}

ActorAnimation& DonkeyKongClonoBarrel::addLayer(std::string_view clip, Vec2 at) {
  auto& layer = *layers_.emplace_back(&view.add<ActorAnimation>("DonkeyKong", clip));
  layer.play(clip, true);
  layer.pivotX = layer.pivotY = 0;  // Placed by its top left corner.
  layer.setScale(ART_SCALE);
  layer.setPosition(at);
  return layer;
}

void DonkeyKongClonoBarrel::update(Seconds timeDelta) {
  for (ActorAnimation* layer : layers_) layer->update(timeDelta);
}

void DonkeyKongClonoBarrel::fall(Seconds delay) {
  Juggler& clock = gameState_.gameJuggler;
  clock.delayCall(*this, delay + THUD_DELAY,
                  [this] { playSound(fmt::format("donkeykong_clonobarrel_fall_{}", num_)); });
  // Each leg waits for the sum of those before it. Without a delay they start at 0, 1, 1.12, 1.2
  // and 1.26 s, and the last ends at 1.3 s.
  for (const Leg& leg : FALL) {
    clock.tween(*this, leg.duration, leg.curve).delay(delay).to(y, normalY_ - leg.height);
    delay += leg.duration;
  }
}

// From medio on, every call ends in vacio, so one call too many changes nothing.
void DonkeyKongClonoBarrel::advancePhase() {
  if (phase_ == Phase::lleno) {
    phase_ = Phase::medio;
    cells_.play("clono_medio_idle", true);
    cells_.setPosition(HALF_LOAD_AT);
  } else {
    phase_ = Phase::vacio;
    cells_.visible = false;
  }
}

}  // namespace game
