/*
 * Moves four kinds of shot that ignore the cells' positions. launch() sets the clip and the speed
 * from the Params, and fly() hides, shakes or ends the shot on each update. Three kinds leave
 * their movement to `velocity`, while the parabolic one works out its own position. The delays
 * before the normal and mini shots appear are also used by firstShownFrames(), so both must come
 * from the same constants.
 */
#include "game/GameElements/Projectiles/Bullets.h"

#include <algorithm>

#include "game/General/GameData.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr Vec2 NORMAL_SIZE{7, 35};
constexpr double NORMAL_SPEED = 400;
constexpr double SMALL_BULLET_SPEED = 300;
constexpr int KILLS_FOR_ACHIEVEMENT = 10;
// A shot starts inside the gun, so it shows only from this frame on.
constexpr int NORMAL_SHOWS_AT = 4;
constexpr int MINI_SHOWS_AT = 3;
// The right one of a pair of small bullets plays its clip from this frame.
constexpr int RIGHT_MINI_FROM = 2;
// The furthest that the picture shakes to either side.
constexpr double MULTI_JITTER = 3.5;

constexpr double LOB_GRAVITY = 1.4;
constexpr double LOB_PUSH = 0.7;
constexpr double LOB_SPIN = 0.07 * PI;

// The frame that a shot's clip, played from `start`, has reached when the shot shows at `age`.
constexpr int frameShownAt(int age, int start = 0) {
  // The fraction is dropped: at 30 frames and 60 steps a second, an age of 3 would give frame 1,
  // or 3 when the clip starts from 2.
  return start + static_cast<int>(age * engine::AnimationSequence::DEFAULT_FPS) / engine::STEPS_PER_SECOND;
}

}  // namespace

// Lists three entries for each player. The mini clip comes twice because the right twin starts two
// frames further on and so shows a different picture first.
std::vector<FirstShown> Projectile::firstShownFrames() {
  std::vector<FirstShown> shown;
  for (const int player : {0, 1}) {
    shown.push_back({colored("projectile_normal", player), frameShownAt(NORMAL_SHOWS_AT)});
    shown.push_back({colored("projectile_mini", player), frameShownAt(MINI_SHOWS_AT)});
    shown.push_back({colored("projectile_mini", player), frameShownAt(MINI_SHOWS_AT, RIGHT_MINI_FROM)});
  }
  return shown;
}

Projectile_Normal::Projectile_Normal(GameState& level)
    : Projectile(level, Weapon::normal, NORMAL_SIZE, "projectile_normal_0") {}

void Projectile_Normal::launch(const Params& params) {
  chargeLevel = params.chargeLevel;
  // The width doubles with each charge: 7, 14, 28. The picture grows more slowly, to 1, 2 and 3
  // times its width. The body is resized only when the width differs from that of the last launch.
  const double chargedWidth = NORMAL_SIZE.x * (1 << chargeLevel);
  if (width() != chargedWidth) resize(chargedWidth, NORMAL_SIZE.y);
  // A full charge borrows the other player's colour.
  anim.show(colored("projectile_normal", chargeLevel == 2 ? 1 - params.playerN : params.playerN));
  anim.scaleX = 1 + chargeLevel;
  velocity = {0, -NORMAL_SPEED};
  visible = false;
}

void Projectile_Normal::fly() {
  visible = age_ >= NORMAL_SHOWS_AT;
  // Waits for a whole height above the top, where leftByTheTop() would wait for half.
  if (y < -height()) kill = true;
}

void Projectile_Normal::increaseKilled() {
  // Counts the kills of a single shot, as initialize() sets the count back to zero.
  if (++contKilled_ >= KILLS_FOR_ACHIEVEMENT) GameData::getInstance().unlockAchievement("power_wpNormal");
}

Projectile_Mini::Projectile_Mini(GameState& level)
    : Projectile(level, Weapon::mini, {6, 8}, "projectile_mini_0") {}

void Projectile_Mini::launch(const Params& params) {
  anim.show(colored("projectile_mini", params.playerN), true);
  if (params.right) anim.setCurrentFrame(RIGHT_MINI_FROM);
  velocity = {params.velX, -SMALL_BULLET_SPEED};
  visible = false;
}

void Projectile_Mini::fly() {
  visible = age_ >= MINI_SHOWS_AT;
  if (leftByTheTop()) kill = true;
}

Projectile_Multi::Projectile_Multi(GameState& level)
    : Projectile(level, Weapon::multi, {7, 7}, "projectile_multi_0") {
  anim.setScale(0.8);
}

void Projectile_Multi::launch(const Params& params) {
  anim.show(colored("projectile_multi", params.playerN));
  anim.rotation = params.inclinacion;
  // Clears the shake left by an earlier flight, until fly() draws a new one.
  offsetX = 0;
  velocity = {params.velX, -SMALL_BULLET_SPEED};
}

void Projectile_Multi::fly() {
  // Only the offset changes, never x, so the shaking does not bend the path.
  offsetX = rng().between(-MULTI_JITTER, MULTI_JITTER);
  if (leftByTheTop()) kill = true;
}

Projectile_Parabolic::Projectile_Parabolic(GameState& level)
    : Projectile(level, Weapon::parabolic, {12, 12}, "projectile_parabolic_0") {}

// The shot gains 0.7 of forward speed a frame, from 6 up to a limit of 9 to 11, so it gets there
// in 5 to 8 frames. The rise loses 1.4 a frame, so a start of 14 is spent after 10, and then it
// falls.
void Projectile_Parabolic::launch(const Params& params) {
  velX_ = 6;
  maxVelX_ = rng().between(9, 11);
  velY_ = rng().between(12, 14);
  inverted = params.right;
  anim.show(colored("projectile_parabolic", params.playerN));
  anim.rotation = -PI / 20;
}

void Projectile_Parabolic::fly() {
  y -= perFrame(velY_);
  velY_ -= perFrame(LOB_GRAVITY);
  x += perFrame(inverted ? velX_ : -velX_);
  velX_ = std::min(velX_ + perFrame(LOB_PUSH), maxVelX_);
  anim.rotation -= perFrame(LOB_SPIN);
  // Only the bottom edge ends it: a lob that goes over the top comes down again.
  if (y > Constants::STAGE_HEIGHT_COMPLETE) kill = true;
}

}  // namespace game
